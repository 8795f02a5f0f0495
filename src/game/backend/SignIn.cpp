/*
 * Signs the player in through Google, Facebook or Apple, trades the provider's token for a
 * Firebase user, and signs out again. A provider method shows the busy state and waits for the
 * chooser; success leads to SignInFirebaseAuth, which asks the backend through AskBackendSignIn.
 * `firebaseUser` is the account that the game holds and `held` the numbered credential that won
 * it, kept so that DropLateSignIn can restore the account after a late answer has displaced it.
 * PrepareAccountProviders has to run before Facebook or Apple can be used.
 */
#include "engine/assets/DataFolder.h"
#include "game/backend/FirebaseServiceController.h"
#include "game/core/DataController.h"
#include "game/core/GameSettings.h"
#include "game/core/ServiceWait.h"
#include "game/core/Utilities.h"
#include "platform/AccountProviders.h"

namespace game {

using platform::Outcome;

namespace {

constexpr int NONCE_LENGTH = 32;

platform::AccountProviders& Accounts() {
    return *Platform().accounts;
}

/// A provider's two callbacks: its chooser closing, which starts the timeout on `host`, and its answer.
template <class... Result>
struct ChooserWait {
    ChooserWait(engine::Component& host, platform::Completion<Result...> answer) {
        // Both callbacks share this one completion, so closing the chooser can swap in the timed
        // version and the answer will then go through it.
        const auto pending = std::make_shared<platform::Completion<Result...>>(std::move(answer));
        onChooserClosed =
            Guard(&host, [&host, pending] { *pending = WithinTimeout<Result...>(host, std::move(*pending)); });
        onComplete = [pending](const Outcome& outcome, const Result&... result) {
            // The completion is taken out before it is called, so a second answer finds it empty
            // and is dropped.
            if (const auto due = std::exchange(*pending, {})) due(outcome, result...);
        };
    }

    std::function<void()> onChooserClosed;
    platform::Completion<Result...> onComplete;
};

} // namespace

void FirebaseServiceController::PrepareAccountProviders() {
    if (!Accounts().Facebook().IsInitialized())
        Accounts().Facebook().Initialize([] { LogInfo("Facebook SDK initialized"); });
    // Stays null where Sign in with Apple is not supported, which is why Tick and SignInWithApple
    // test it.
    appleAuthManager = Accounts().Apple();
}

void FirebaseServiceController::Tick() {
    if (appleAuthManager) appleAuthManager->Update();
}

void FirebaseServiceController::SignInWithGoogle(Callback onComplete) {
    if (!DATA->RequireInternet()) return;
    Accounts().Google().Configure({.webClientId = Settings<GameSettings>().backend.googleWebClientId,
                                   .requestEmail = true,
                                   .requestIdToken = true});
    // Tells SignOut that there is a Google session to end.
    isGoogleConfigured = true;
    ShowBusy(true);
    const ChooserWait<std::string> wait(
        *this, Guard(this, [this, onComplete](const Outcome& outcome, const std::string& idToken) {
            // On success the busy state stays on, since SignInFirebaseAuth takes over and ends it;
            // only the failing path hides it here.
            if (outcome.Succeeded())
                return SignInFirebaseAuth({.providerId = "google.com", .idToken = idToken}, onComplete);
            ShowBusy(false);
            Accounts().Google().SignOut();
            LogWarning("Google sign in failed: {}", outcome.error);
        }));
    Accounts().Google().SignIn(wait.onComplete, wait.onChooserClosed);
}

void FirebaseServiceController::SignInWithFacebook(Callback onComplete) {
    if (!DATA->RequireInternet()) return;
    if (!Accounts().Facebook().IsInitialized()) return LogWarning("Facebook SDK not initialized.");
    ShowBusy(true);
    // It succeeds unless the timeout has ended it; then the login tells how it went.
    const auto onEnd = [this, onComplete](const Outcome& outcome) {
        if (const platform::FacebookLogin& login = Accounts().Facebook(); outcome.Succeeded() && login.IsLoggedIn())
            return SignInFirebaseAuth({.providerId = "facebook.com", .accessToken = login.CurrentAccessToken()},
                                      onComplete);
        ShowBusy(false);
        LogWarning("Facebook sign in canceled.");
    };
    const ChooserWait<> wait(*this, Guard(this, onEnd));
    Accounts().Facebook().LogInWithReadPermissions(
        {"public_profile", "email"}, [onEnded = wait.onComplete] { onEnded({}); }, wait.onChooserClosed);
}

void FirebaseServiceController::SignInWithApple(Callback onComplete) {
    if (!DATA->RequireInternet()) return;
    if (!appleAuthManager) return LogWarning("Sign in with Apple is not supported on this platform.");
    // Apple gets the SHA-256 of this nonce and the backend gets the raw one, so the backend can
    // hash it and match it with the one inside Apple's token. Both have to come from the same
    // string.
    const std::string rawNonce = Utilities::GenerateRandomString(NONCE_LENGTH);
    const auto onEnd = [this, rawNonce, onComplete](const Outcome& outcome,
                                                    const std::optional<platform::AppleIdCredential>& appleId) {
        if (outcome.Succeeded() && appleId)
            return SignInFirebaseAuth({"apple.com", appleId->identityToken, appleId->authorizationCode, rawNonce},
                                      onComplete);
        ShowBusy(false);
        // A success without an Apple ID credential ends quietly: the busy state goes, but there is
        // no error to log.
        if (!outcome.Succeeded()) LogWarning("Apple sign in failed:{}", outcome.error);
    };
    ShowBusy(true);
    const ChooserWait<std::optional<platform::AppleIdCredential>> wait(*this, Guard(this, onEnd));
    appleAuthManager->LoginWithAppleId(
        {.includeEmail = true, .includeFullName = true, .nonce = Utilities::GenerateSHA256NonceFromRawNonce(rawNonce)},
        wait.onComplete, wait.onChooserClosed);
}

void FirebaseServiceController::SignInFirebaseAuth(const platform::Credential& credential, Callback onSignInComplete) {
    // The provider methods arrive here with the busy state on, so losing the connection in between
    // has to turn it off.
    if (!DATA->RequireInternet()) return ShowBusy(false);
    const auto onEnd = [this, onSignInComplete](const Outcome& outcome, const platform::BackendUser& user) {
        ShowBusy(false);
        if (!outcome.Succeeded()) return LogWarning("Firebase Auth sign in failed: {}", outcome.error);
        firebaseUser = user;
        LogInfo("Sign in successful! UID: {}", user.userId);
        DATA->ShowNotice(DATA->signInSuccessfullyLocalizedString);
        numberOfSignedIn.Add(1);
        CheckUserDataInStorage();
        if (onSignInComplete) onSignInComplete();
    };
    // Goes through onEnd so that the busy state ends and the failure is logged as for any other;
    // no number is used up.
    if (!firebaseAuth) return onEnd(Outcome::Failure("the backend has not started"), {});
    // Numbers rise with each request, so the larger of two belongs to the newer sign-in.
    const std::uint64_t number = ++signInsAsked;
    AskBackendSignIn(number, credential, [this, number, credential, onEnd](const Outcome& outcome, const auto& user) {
        // Set before onEnd, whose follow-up work and callback then find the credential and the
        // user both in place.
        if (outcome.Succeeded()) held = HeldSignIn{number, credential};
        onEnd(outcome, user);
        return true;
    });
}

// Asks the backend and gives `take` one result, the answer or the timeout, whichever comes first.
// `take` returns whether the game accepts the user. A successful answer that was not accepted must
// not linger in the backend: if the timeout has already told `take` of a failure, a success that
// comes afterwards goes straight to DropLateSignIn.
void FirebaseServiceController::AskBackendSignIn(std::uint64_t number, const platform::Credential& credential,
                                                 TakeSignIn take) {
    struct Answered {
        bool told = false;  ///< The timeout or the answer has been given to `take`.
        bool taken = false; ///< The game holds the user that the backend signed in.
    };
    const auto answered = std::make_shared<Answered>();
    const auto inTime = WithinTimeout<platform::BackendUser>(
        *this, Guard(this, [answered, take](const Outcome& outcome, const platform::BackendUser& user) {
            answered->told = true;
            // `take` comes first in the condition because it has to hear of failures too; a
            // failure never counts as taken.
            answered->taken = take(outcome, user) && outcome.Succeeded();
        }));
    const auto onAnswer = [this, number, answered, inTime](const Outcome& outcome, const platform::BackendUser& user) {
        // A sign-in asked before the one that the game holds has lost, however soon it answers.
        const bool overtaken = held && held->number > number;
        // If the game holds sign-in 5 when number 4 answers, `take` is told of a failure, `taken`
        // stays false and the next line drops the user. That line has to come second, since
        // `taken` is set through inTime.
        if (!answered->told) inTime(overtaken ? Outcome::Failure("a newer sign-in answered first") : outcome, user);
        if (outcome.Succeeded() && !answered->taken) DropLateSignIn(user);
    };
    firebaseAuth->SignIn(credential, Guard(this, onAnswer));
}

// Undoes a successful sign-in that the game did not accept. That sign-in has replaced the
// backend's current user, so signing out alone would leave the game holding an account that the
// backend no longer has; the held credential is therefore used once more.
void FirebaseServiceController::DropLateSignIn(const platform::BackendUser& user) {
    // Signed in again as the one that the game already holds, the backend holds nobody new.
    if (firebaseUser && firebaseUser->userId == user.userId) return;
    firebaseAuth->SignOut();
    if (!held || !firebaseUser) {
        LogWarning("A sign-in that the game had given up on answered, and was signed out");
        held.reset();
        firebaseUser.reset();
        return;
    }
    LogWarning("A sign-in that the game had given up on answered, and the account that the game holds signs in again");
    // A copy, because `held` may be cleared or replaced before the backend answers.
    const HeldSignIn again = *held;
    const auto take = [this, again, userId = firebaseUser->userId](const Outcome& outcome, const auto& user) {
        // Once the player has signed out or in anew, what this brings back is late.
        if (!held || held->number != again.number) return false;
        if (outcome.Succeeded() && user.userId == userId) return true;
        // Another user also counts as failure. Returning false then makes AskBackendSignIn drop
        // that user, and with `held` now empty this ends in a plain sign-out instead of one more
        // attempt.
        LogWarning("The account could not sign in again: {}", outcome.Succeeded() ? "another user" : outcome.error);
        held.reset();
        firebaseUser.reset();
        return false;
    };
    // Keeps the old number instead of drawing a new one: 3 is not greater than 3, so the answer is
    // not overtaken by the very sign-in it restores, while a newer sign-in 4 still beats it.
    AskBackendSignIn(again.number, again.credential, take);
}

// Offline, or before the backend has started, nothing changes and `onComplete` is not called.
void FirebaseServiceController::SignOut(Callback onComplete) {
    if (!DATA->RequireInternet() || !firebaseAuth) return;
    firebaseAuth->SignOut();
    firebaseUser.reset();
    // Also makes a repeated sign-in from DropLateSignIn that is still under way count as late, so
    // it cannot bring the account back.
    held.reset();
    if (isGoogleConfigured) Accounts().Google().SignOut();
    if (Accounts().Facebook().IsLoggedIn()) Accounts().Facebook().LogOut();
    if (onComplete) onComplete();
    DATA->ShowNotice(DATA->signOutSuccessfullyLocalizedString);
}

} // namespace game
