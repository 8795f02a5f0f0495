/// The three account providers' stand-ins. Each shows the account chooser, and its token is the account's name.
#pragma once

#include "platform/AccountProviders.h"

namespace standins {

// Remembers no account, so signing out has nothing to undo and each sign-in asks again.
class StandInGoogle final : public platform::GoogleSignIn {
public:
    void Configure(const Configuration& configuration) override { givesIdToken = configuration.requestIdToken; }
    void SignIn(platform::Completion<std::string> onComplete, std::function<void()> onChooserClosed) override;
    void SignOut() override {}

private:
    // Until Configure asks for an id token, a successful sign-in hands over an empty one.
    bool givesIdToken = false;
};

// Holds one session in memory: a login that succeeds fills the token, and LogOut or a login that
// does not succeed empties it.
class StandInFacebook final : public platform::FacebookLogin {
public:
    bool IsInitialized() const override { return initialized; }
    void Initialize(std::function<void()> onInitialized) override;
    void LogInWithReadPermissions(const std::vector<std::string>& permissions, std::function<void()> onEnd,
                                  std::function<void()> onChooserClosed) override;
    bool IsLoggedIn() const override { return !accessToken.empty(); }
    std::string CurrentAccessToken() const override { return accessToken; }
    void LogOut() override { accessToken.clear(); }

private:
    // Becomes true only after the latency, just before onInitialized runs; an Initialize called
    // with facebookStarts off does neither.
    bool initialized = false;
    std::string accessToken;
};

class StandInApple final : public platform::AppleAuthManager {
public:
    void LoginWithAppleId(const LoginArguments& arguments,
                          platform::Completion<std::optional<platform::AppleIdCredential>> onComplete,
                          std::function<void()> onChooserClosed) override;
    void Update() override;

private:
    // Answers that have arrived but wait for Update; without that call an Apple login never
    // reports back.
    std::vector<std::function<void()>> due;
};

class StandInAccounts final : public platform::AccountProviders {
public:
    platform::GoogleSignIn& Google() override { return google; }
    platform::FacebookLogin& Facebook() override { return facebook; }
    platform::AppleAuthManager* Apple() override;

private:
    StandInGoogle google;
    StandInFacebook facebook;
    StandInApple apple;
};

} // namespace standins
