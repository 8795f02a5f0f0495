/// The sign-in libraries of the three account providers. Main thread only; none answers from inside the call that
/// asked. A sign-in first shows the provider's account chooser, which waits on the player as long as he likes, and
/// runs `onChooserClosed` once he has chosen or cancelled there; from then on it waits on the provider alone.
#pragma once

#include "platform/Outcome.h"

#include <optional>
#include <vector>

namespace platform {

class GoogleSignIn {
public:
    struct Configuration {
        std::string webClientId;
        bool requestEmail = false;
        bool requestIdToken = false;
    };

    virtual ~GoogleSignIn() = default;

    virtual void Configure(const Configuration& configuration) = 0;
    /// Gives the id token.
    virtual void SignIn(Completion<std::string> onComplete, std::function<void()> onChooserClosed) = 0;
    virtual void SignOut() = 0;
};

class FacebookLogin {
public:
    virtual ~FacebookLogin() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    /// IsLoggedIn then tells how it went.
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions, std::function<void()> onEnd,
                                          std::function<void()> onChooserClosed) = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::string CurrentAccessToken() const = 0;
    virtual void LogOut() = 0;
};

struct AppleIdCredential {
    std::string identityToken;
    std::string authorizationCode;
};

class AppleAuthManager {
public:
    struct LoginArguments {
        bool includeEmail = false;
        bool includeFullName = false;
        std::string nonce; ///< The digest of the raw one, which only the backend sees.
    };

    virtual ~AppleAuthManager() = default;

    /// A success may carry a credential of another kind, which is given as nothing.
    virtual void LoginWithAppleId(const LoginArguments& arguments,
                                  Completion<std::optional<AppleIdCredential>> onComplete,
                                  std::function<void()> onChooserClosed) = 0;
    /// Runs the callbacks that are due. Call it in every frame.
    virtual void Update() = 0;
};

class AccountProviders {
public:
    virtual ~AccountProviders() = default;

    virtual GoogleSignIn& Google() = 0;
    virtual FacebookLogin& Facebook() = 0;
    /// Null where the platform does not support it. It lives as long as the providers.
    virtual AppleAuthManager* Apple() = 0;
};

} // namespace platform
