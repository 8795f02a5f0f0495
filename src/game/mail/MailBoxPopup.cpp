/*
 * Fills the popup with a row for each visible mail and offers deletion and claiming for all of
 * them at once. The rows under the scroll content are the only list it keeps, and each method
 * reads them afresh. A finished countdown rebuilds the rows, while a claim only refreshes them;
 * both end in InitButtons, which sets the two buttons and the empty notice to match.
 */
#include "game/mail/MailBoxPopup.h"

#include "engine/ui/ScrollView.h"
#include "game/core/DataController.h"
#include "game/mail/MailItem.h"
#include "game/ui/UIStatus.h"

namespace game {

void MailBoxPopup::Describe(Fields& fields) {
    BigPopup::Describe(fields);
    fields.Required(NAMED(deleteAllButton, claimAllButton, scrollRect, noMailsText, mailItemTemplate));
    fields.Action("DeleteAllMails", &MailBoxPopup::DeleteAllMails);
    fields.Action("ClaimAllMails", &MailBoxPopup::ClaimAllMails);
}

void MailBoxPopup::OnActivated() {
    // Scrolling stays off until the opening time has passed.
    scrollRect->vertical = false;
    AfterRealtime(OPEN_SECONDS, [this] { scrollRect->vertical = true; });
    InitMails();
    // Each listener needs its counterpart in OnDeactivated, or the popup would still be called
    // after it closes.
    EventBus::StartListening("CounterTimeMailItemComplete", this, &MailBoxPopup::InitMails);
    EventBus::StartListening("OnClaimMailBoxReward", this, &MailBoxPopup::OnMailClaimed);
}

void MailBoxPopup::OnDeactivated() {
    EventBus::StopListening("CounterTimeMailItemComplete", this, &MailBoxPopup::InitMails);
    EventBus::StopListening("OnClaimMailBoxReward", this, &MailBoxPopup::OnMailClaimed);
}

std::vector<MailItem*> MailBoxPopup::MailItems() const {
    return scrollRect->Content().GetComponentsInChildren<MailItem>();
}

void MailBoxPopup::InitMails() {
    Node& list = scrollRect->Content();
    // Old rows go first, or a rebuild would list each mail twice.
    list.DestroyChildren();
    for (const Mail& mail : DATA->mailboxData.mails)
        if (mail.IsVisible()) Instantiate(*mailItemTemplate, list).Init(mail);
    InitButtons();
}

void MailBoxPopup::InitButtons() {
    const std::vector<MailItem*> rows = MailItems();
    noMailsText->SetActive(rows.empty());
    // Deletion needs at least one claimed mail, and claiming needs an unclaimed one of the free
    // kind; mails behind an ad do not enable it.
    deleteAllButton->Init(std::ranges::any_of(rows, &Mail::Claimed, &MailItem::mail));
    claimAllButton->Init(
        std::ranges::any_of(rows, [](const MailItem* row) { return row->mail.HasRewardBy(Mail::Way::Normal); }));
}

void MailBoxPopup::OnMailClaimed() {
    // The rows are kept rather than rebuilt, so a mail just claimed stays in its place and can now
    // be deleted.
    for (MailItem* row : MailItems()) row->Refresh();
    InitButtons();
}

void MailBoxPopup::DeleteAllMails() {
    if (IsClosing()) return;
    // MailItems returns its own vector, so destroying rows does not disturb the loop.
    for (MailItem* row : MailItems()) {
        if (!row->mail.Claimed()) continue;
        // Stored before the row goes, so that the next InitMails leaves the mail out.
        row->mail.SetDeleted(true);
        row->GetNode().Destroy();
    }
    InitButtons();
}

void MailBoxPopup::ClaimAllMails() {
    if (IsClosing()) return;
    for (MailItem* row : MailItems()) row->OnClaimFreeReward();
    // Run after the whole loop, so the buttons reflect the state that all the claims have left.
    InitButtons();
    EventBus::EmitEvent("MenuNoticeChange");
}

} // namespace game
