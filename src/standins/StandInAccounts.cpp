/*
 * Turns the account chooser's answer into what each provider gives its caller: a token straight to
 * the callback for Google, a stored token for Facebook, a credential held until Update for Apple.
 * The callbacks hold `this`, so the providers must outlive a pending login.
 */
#include "standins/StandInAccounts.h"

#include "standins/AccountChooser.h"
#include "standins/Answers.h"

namespace standins {

using platform::AppleIdCredential;
using platform::Completion;
using platform::Outcome;

void StandInGoogle::SignIn(Completion<std::string> onComplete, std::function<void()> onChooserClosed) {
    const auto onAnswer = [this, onComplete](const Outcome& outcome, const std::string& account) {
        onComplete(outcome, givesIdToken ? account : "");
    };
    AccountChooser::Show("Google", onAnswer, std::move(onChooserClosed));
}

void StandInFacebook::Initialize(std::function<void()> onInitialized) {
    if (!Options().accounts.facebookStarts) return;
    AnswerLater([this, onInitialized] {
        initialized = true;
        onInitialized();
    });
}

void StandInFacebook::LogInWithReadPermissions(const std::vector<std::string>&, std::function<void()> onEnd,
                                               std::function<void()> onChooserClosed) {
    const auto onAnswer = [this, onEnd](const Outcome& outcome, const std::string& account) {
        // Set before onEnd, which carries no outcome: the caller learns the result from
        // IsLoggedIn. A failed or cancelled login also drops an earlier token.
        accessToken = outcome.Succeeded() ? account : "";
        onEnd();
    };
    AccountChooser::Show("Facebook", onAnswer, std::move(onChooserClosed));
}

void StandInApple::LoginWithAppleId(const LoginArguments& arguments,
                                    Completion<std::optional<AppleIdCredential>> onComplete,
                                    std::function<void()> onChooserClosed) {
    const auto onAnswer = [=, this](const Outcome& outcome, const std::string& account) {
        // StandInAuthentication::SignIn compares what follows the '#' with the SHA-256 of the raw
        // nonce, so arguments.nonce must already be that digest.
        due.push_back(std::bind_front(onComplete, outcome, AppleIdCredential{account + '#' + arguments.nonce, "code"}));
    };
    AccountChooser::Show("Apple", onAnswer, std::move(onChooserClosed));
}

void StandInApple::Update() {
    // The list is emptied before the callbacks run, so one that is added meanwhile waits for the
    // next Update and cannot upset the loop.
    for (const auto& callback : std::exchange(due, {})) callback();
}

platform::AppleAuthManager* StandInAccounts::Apple() {
    return Options().accounts.appleSupported ? &apple : nullptr;
}

} // namespace standins
