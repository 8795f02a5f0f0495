/*
 * Works out which shortcuts have something waiting and sends the player on to their popups.
 * OnShown sets the badges from the same three sources that HaveNotice joins into one answer, so a
 * new kind of notice has to be added in both places.
 */
#include "game/menu/MenuPopup.h"

#include "game/core/DataController.h"
#include "game/core/Utilities.h"
#include "game/mail/MailBoxPopup.h"
#include "game/menu/SettingPopup.h"
#include "game/notices/AppRatingPopup.h"
#include "game/notices/NewVersionPopup.h"
#include "game/ui/PopupController.h"

namespace game {

// RatingFirstTime turns true once the rating reward is paid, so its negation means that the reward
// is still to be had.
bool MenuPopup::HaveNotice() {
    return DATA->mailboxData.AvailableCount() > 0 || !AppRatingPopup::RatingFirstTime() ||
           !POPUP->newVersionPopup->AllNoticesViewed();
}

void MenuPopup::Describe(Fields& fields) {
    BigPopup::Describe(fields);
    fields.Required(NAMED(menuPanel, newVersionNoticeIcon, rewardAfterRatingHint, mailAmountText, closeButton));
    fields.Action("ShowSettingPopup", &MenuPopup::ShowSettingPopup);
    fields.Action("ShowRatingPopup", &MenuPopup::ShowRatingPopup);
    fields.Action("ShowMailBoxPopup", &MenuPopup::ShowMailBoxPopup);
    fields.Action("ShowNewVersionPopup", &MenuPopup::ShowNewVersionPopup);
}

void MenuPopup::OnShown() {
    newVersionNoticeIcon->SetActive(!POPUP->newVersionPopup->AllNoticesViewed());
    rewardAfterRatingHint->SetActive(!AppRatingPopup::RatingFirstTime());
    const int mails = DATA->mailboxData.AvailableCount();
    mailAmountText->GetNode().Parent()->SetActive(mails > 0);
    Utilities::ShowQuantity(*mailAmountText, mails);
    // Takes no tap until OPEN_SECONDS have passed. It is switched off on each showing because the
    // timer of the last one left it on.
    closeButton->SetInteractable(false);
    AfterRealtime(OPEN_SECONDS, [this] { closeButton->SetInteractable(true); });
}

void MenuPopup::ShowSettingPopup() {
    POPUP->ShowPopup(POPUP->settingPopup);
}

void MenuPopup::ShowRatingPopup() {
    POPUP->ShowPopup(POPUP->appRatingPopup);
}

void MenuPopup::ShowMailBoxPopup() {
    POPUP->ShowPopup(POPUP->mailBoxPopup);
}

void MenuPopup::ShowNewVersionPopup() {
    POPUP->ShowPopup(POPUP->newVersionPopup);
}

} // namespace game
