/// The six dialogs of signing in and of the cloud save.
#pragma once

#include "game/core/Pref.h"
#include "game/ui/Popup.h"

namespace game {

class SignInPopup : public BigPopup {
public:
    void Describe(Fields& fields) override;
    void OnActivated() override;

private:
    void OnSignInWithGoogle();
    void OnSignInWithFacebook();
    void OnSignInWithApple();

    Handle<Node> googleButton;
    Handle<Node> appleButton;
};

class SignOutPopup : public BigPopup {
public:
    void Describe(Fields& fields) override;

private:
    /// It stays open unless the player is signed out.
    void OnYes();
};

/// At the first sign-in on a device, to an account without a cloud save.
class NoDataSavedPopup : public BigPopup {
public:
    void Describe(Fields& fields) override;

private:
    void OnYes();
};

/// At the first sign-in on a device, to an account with a cloud save.
class RestoreSaveDataPopup : public BigPopup {
public:
    void Describe(Fields& fields) override;

private:
    void OnRestore();
    void OnOverwrite();
};

class SignInPromptPopup : public SignInPopup {
public:
    static bool ShowAgain() { return Flag().Get(); }

    void Describe(Fields& fields) override;
    void Close() override;

private:
    static TextFlag Flag() { return TextFlag("Sign_In_Prompt_Popup_Show_Again", true); }

    Handle<Toggle> dontShowAgainToggle;
};

class SaveDataPromptPopup : public BigPopup {
public:
    static bool ShowAgain() { return Flag().Get(); }

    void Describe(Fields& fields) override;
    void Close() override;

private:
    static TextFlag Flag() { return TextFlag("Save_Data_Prompt_Popup_Show_Again", true); }
    void OnYes();

    Handle<Toggle> dontShowAgainToggle;
};

/// Offers a player who is online to save, or to sign in first, unless that prompt has been turned off.
void ShowCloudSavePrompt();

} // namespace game
