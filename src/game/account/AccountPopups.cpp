#include "game/account/AccountPopups.h"

#include "game/backend/FirebaseServiceController.h"
#include "game/core/Utilities.h"
#include "game/tutorial/TutorialController.h"
#include "game/ui/PopupController.h"

namespace game {
namespace {

void UploadAndClose(Popup& popup) {
    FIREBASE_SERVICE->UploadUserData(false);
    popup.Close();
}

} // namespace

void SignInPopup::Describe(Fields& fields) {
    BigPopup::Describe(fields);
    fields.Required(NAMED(googleButton, appleButton));
    fields.Action("OnSignInWithGoogle", &SignInPopup::OnSignInWithGoogle);
    fields.Action("OnSignInWithFacebook", &SignInPopup::OnSignInWithFacebook);
    fields.Action("OnSignInWithApple", &SignInPopup::OnSignInWithApple);
}

void SignInPopup::OnActivated() {
    googleButton->SetActive(true);
    appleButton->SetActive(false);
}

void SignInPopup::OnSignInWithGoogle() {
    FIREBASE_SERVICE->SignInWithGoogle({});
    Close();
}

void SignInPopup::OnSignInWithFacebook() {
    FIREBASE_SERVICE->SignInWithFacebook({});
    Close();
}

void SignInPopup::OnSignInWithApple() {
    FIREBASE_SERVICE->SignInWithApple({});
    Close();
}

void SignOutPopup::Describe(Fields& fields) {
    BigPopup::Describe(fields);
    fields.Action("OnYes", &SignOutPopup::OnYes);
}

void SignOutPopup::OnYes() {
    FIREBASE_SERVICE->SignOut(Guard(this, [this] { Close(); }));
}

void NoDataSavedPopup::Describe(Fields& fields) {
    BigPopup::Describe(fields);
    fields.Action("OnYes", &NoDataSavedPopup::OnYes);
}

void NoDataSavedPopup::OnYes() {
    UploadAndClose(*this);
}

void RestoreSaveDataPopup::Describe(Fields& fields) {
    BigPopup::Describe(fields);
    fields.Action("OnRestore", &RestoreSaveDataPopup::OnRestore);
    fields.Action("OnOverwrite", &RestoreSaveDataPopup::OnOverwrite);
}

void RestoreSaveDataPopup::OnRestore() {
    FIREBASE_SERVICE->DownloadUserData();
    Close();
}

void RestoreSaveDataPopup::OnOverwrite() {
    UploadAndClose(*this);
}

void SignInPromptPopup::Describe(Fields& fields) {
    SignInPopup::Describe(fields);
    fields.Required(NAMED(dontShowAgainToggle));
}

void SignInPromptPopup::Close() {
    Flag().Set(!dontShowAgainToggle->IsOn());
    SignInPopup::Close();
}

void SaveDataPromptPopup::Describe(Fields& fields) {
    BigPopup::Describe(fields);
    fields.Required(NAMED(dontShowAgainToggle));
    fields.Action("OnYes", &SaveDataPromptPopup::OnYes);
}

void SaveDataPromptPopup::Close() {
    Flag().Set(!dontShowAgainToggle->IsOn());
    BigPopup::Close();
}

void SaveDataPromptPopup::OnYes() {
    UploadAndClose(*this);
}

void ShowCloudSavePrompt() {
    if (!Utilities::IsOnline() || TUTORIAL->tutorialShowing) return;
    if (FIREBASE_SERVICE->IsSignedIn()) {
        if (SaveDataPromptPopup::ShowAgain()) POPUP->ShowPopup(POPUP->saveDataPromptPopup);
    } else if (SignInPromptPopup::ShowAgain()) {
        POPUP->ShowPopup(POPUP->signInPromptPopup);
    }
}

} // namespace game
