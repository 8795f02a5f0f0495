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
        const auto pending = std::make_shared<platform::Completion<Result...>>(std::move(answer));
        onChooserClosed =
            Guard(&host, [&host, pending] { *pending = WithinTimeout<Result...>(host, std::move(*pending)); });
        onComplete = [pending](const Outcome& outcome, const Result&... result) {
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
    isGoogleConfigured = true;
    ShowBusy(true);
    const ChooserWait<std::string> wait(
        *this, Guard(this, [this, onComplete](const Outcome& outcome, const std::string& idToken) {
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
    const std::string rawNonce = Utilities::GenerateRandomString(NONCE_LENGTH);
    const auto onEnd = [this, rawNonce, onComplete](const Outcome& outcome,
                                                    const std::optional<platform::AppleIdCredential>& appleId) {
        if (outcome.Succeeded() && appleId)
            return SignInFirebaseAuth({"apple.com", appleId->identityToken, appleId->authorizationCode, rawNonce},
                                      onComplete);
        ShowBusy(false);
        if (!outcome.Succeeded()) LogWarning("Apple sign in failed:{}", outcome.error);
    };
    ShowBusy(true);
    const ChooserWait<std::optional<platform::AppleIdCredential>> wait(*this, Guard(this, onEnd));
    appleAuthManager->LoginWithAppleId(
        {.includeEmail = true, .includeFullName = true, .nonce = Utilities::GenerateSHA256NonceFromRawNonce(rawNonce)},
        wait.onComplete, wait.onChooserClosed);
}

void FirebaseServiceController::SignInFirebaseAuth(const platform::Credential& credential, Callback onSignInComplete) {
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
    if (!firebaseAuth) return onEnd(Outcome::Failure("the backend has not started"), {});
    // The player hears how it went by the timeout. An answer after that is only tidied away.
    const auto told = std::make_shared<bool>(false);
    const auto tell = WithinTimeout<platform::BackendUser>(
        *this, Guard(this, [told, onEnd](const Outcome& outcome, const platform::BackendUser& user) {
            *told = true;
            onEnd(outcome, user);
        }));
    const auto onAnswer = [this, told, tell](const Outcome& outcome, const platform::BackendUser& user) {
        isSignInGoing = false;
        if (!*told)
            tell(outcome, user);
        else if (outcome.Succeeded())
            DropLateSignIn(user);
        SendNextSignIn();
    };
    signInsWaiting.push_back([this, credential, told, onAnswer] {
        if (*told) return false; // The player was told that it failed before its turn came.
        firebaseAuth->SignIn(credential, Guard(this, onAnswer));
        return true;
    });
    SendNextSignIn();
}

void FirebaseServiceController::SendNextSignIn() {
    while (!isSignInGoing && !signInsWaiting.empty()) {
        const std::function<bool()> send = std::move(signInsWaiting.front());
        signInsWaiting.pop_front();
        isSignInGoing = send();
    }
}

void FirebaseServiceController::DropLateSignIn(const platform::BackendUser& user) {
    // Signed in again as the one that the game already holds, the backend holds nobody new.
    if (firebaseUser && firebaseUser->userId == user.userId) return;
    LogWarning("A sign-in that had timed out answered late, and was signed out");
    firebaseAuth->SignOut();
    firebaseUser.reset();
}

void FirebaseServiceController::SignOut(Callback onComplete) {
    if (!DATA->RequireInternet() || !firebaseAuth) return;
    firebaseAuth->SignOut();
    firebaseUser.reset();
    if (isGoogleConfigured) Accounts().Google().SignOut();
    if (Accounts().Facebook().IsLoggedIn()) Accounts().Facebook().LogOut();
    if (onComplete) onComplete();
    DATA->ShowNotice(DATA->signOutSuccessfullyLocalizedString);
}

} // namespace game
