/*
 * Shows the state of the account and the language, and leads from the popup's buttons to other
 * popups, links and services. OnShown reads everything afresh on each activation, so nothing about
 * the account is remembered here between showings. Links, gift codes, signing in and signing out
 * first pass DATA->RequireInternet and go no further when it refuses.
 */
#include "game/menu/SettingPopup.h"

#include "engine/assets/DataFolder.h"
#include "game/account/AccountPopups.h"
#include "game/backend/FirebaseServiceController.h"
#include "game/core/DataController.h"
#include "game/core/GameSettings.h"
#include "game/core/Utilities.h"
#include "game/mail/GiftCodePopup.h"
#include "game/menu/CheatPopup.h"
#include "game/menu/SettingControls.h"
#include "game/notices/AppRatingPopup.h"
#include "game/ui/PopupController.h"
#include "platform/Device.h"

namespace game {
namespace {

constexpr std::size_t UID_CHARACTERS_SHOWN = 15;

void OpenLink(const std::string& link) {
    if (DATA->RequireInternet()) Platform().device->OpenLink(link);
}

} // namespace

void SettingPopup::Describe(Fields& fields) {
    BigPopup::Describe(fields);
    fields.Required(NAMED(signInButton, signOutButton, copyUidTextButton, currentLanguageText, uidText));
    fields.Required(NAMED(languageButtons, cheatButton));
    fields.Action("ShowCheatPopup", &SettingPopup::ShowCheatPopup);
    fields.Action("ShowGiftCodePopup", &SettingPopup::ShowGiftCodePopup);
    fields.Action("OnChangeLanguage", &SettingPopup::OnChangeLanguage);
    fields.Action("OnOpenAppRatingPopup", &SettingPopup::OnOpenAppRatingPopup);
    fields.Action("CopyUidText", &SettingPopup::CopyUidText);
    fields.Action("OnOpenPrivacyPolicyURL", &SettingPopup::OnOpenPrivacyPolicyURL);
    fields.Action("OnOpenCommunityURL", &SettingPopup::OnOpenCommunityURL);
    fields.Action("SaveData", &SettingPopup::SaveData);
    fields.Action("SignIn", &SettingPopup::SignIn);
    fields.Action("SignOut", &SettingPopup::SignOut);
}

void SettingPopup::OnShown() {
    InitLanguageList();
    const bool signedIn = FIREBASE_SERVICE->IsSignedIn();
    signInButton->SetActive(!signedIn);
    signOutButton->SetActive(signedIn);
    cheatButton->SetActive(DATA->IsTestUser());
    UpdateUidText();
}

// Serves both the showing of the popup and a change of language. Init gives every button its on or
// off sprite, so the former choice is cleared in the same pass. If no button matches the current
// language, currentLanguageText keeps its earlier text.
void SettingPopup::InitLanguageList() {
    for (LanguageButton* button : languageButtons) {
        if (button->IsCurrent()) currentLanguageText->SetText(button->Label());
        button->Init();
    }
}

void SettingPopup::UpdateUidText() {
    const std::string id = FIREBASE_SERVICE->UserId();
    // A long id is cut short, and no id at all shows as the mark of what was left out.
    const bool isWhole = !id.empty() && id.size() <= UID_CHARACTERS_SHOWN;
    // An id of 15 characters shows whole, while one of 28 shows its first 15 and the dots. Taking
    // substr of an empty id is valid and leaves the dots alone.
    uidText->SetParameter("x", isWhole ? id : id.substr(0, UID_CHARACTERS_SHOWN) + "...");
    copyUidTextButton->SetActive(!id.empty());
}

// The locale has to change first, because InitLanguageList compares each button with the current
// language. The event goes out last, so listeners find the new language already set.
void SettingPopup::OnChangeLanguage(LanguageButton& button) {
    button.SetLanguage();
    InitLanguageList();
    EventBus::EmitEvent("OnChangeLanguage");
}

void SettingPopup::OnOpenAppRatingPopup() {
    POPUP->ShowPopup(POPUP->appRatingPopup);
}

void SettingPopup::CopyUidText() {
    // Asks the service for the full id, since uidText may hold only its beginning.
    Utilities::CopyToClipboard(FIREBASE_SERVICE->UserId());
}

void SettingPopup::OnOpenPrivacyPolicyURL() {
    OpenLink(Settings<GameSettings>().links.policyURL);
}

void SettingPopup::ShowCheatPopup() {
    POPUP->ShowPopup(POPUP->cheatPopup);
}

void SettingPopup::ShowGiftCodePopup() {
    if (DATA->RequireInternet()) POPUP->ShowPopup(POPUP->giftCodePopup);
}

void SettingPopup::OnOpenCommunityURL() {
    OpenLink(Settings<GameSettings>().links.communityURL);
}

void SettingPopup::SaveData() {
    // Without an account the button leads to SignIn, which makes its own check of the network.
    if (FIREBASE_SERVICE->IsSignedIn())
        FIREBASE_SERVICE->UploadUserData(false);
    else
        SignIn();
}

void SettingPopup::SignIn() {
    if (DATA->RequireInternet()) POPUP->ShowPopup(POPUP->signInPopup);
}

void SettingPopup::SignOut() {
    if (DATA->RequireInternet()) POPUP->ShowPopup(POPUP->signOutPopup);
}

} // namespace game
