/// The audio switches, the language, the account and the links.
#pragma once

#include "game/ui/Popup.h"

namespace game {

class LanguageButton;

class SettingPopup : public BigPopup {
public:
    void Describe(Fields& fields) override;
    void OnActivated() override { OnShown(); }

    void OnChangeLanguage(LanguageButton& button);
    void OnOpenAppRatingPopup();
    void ShowCheatPopup();
    void CopyUidText();

    // Offline these only say so.
    void OnOpenPrivacyPolicyURL();
    void OnOpenCommunityURL();
    void ShowGiftCodePopup();
    /// Offers to sign in when nobody is.
    void SaveData();
    void SignIn();
    void SignOut();

private:
    void OnShown();
    void InitLanguageList();
    void UpdateUidText();

    Handle<Node> cheatButton; ///< Only on a test device.
    Handle<Node> signInButton;
    Handle<Node> signOutButton;
    Handle<Node> copyUidTextButton;
    Handle<Text> currentLanguageText;
    Handle<Text> uidText;
    std::vector<Handle<LanguageButton>> languageButtons;
};

} // namespace game
