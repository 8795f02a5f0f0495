/*
 * Fills one mailbox row from a mail and carries out its claims. Init draws the row, marks a mail
 * without a reward as claimed, and starts a countdown if the mail has an end. Both claim actions
 * lead to OnClaimReward, the ad one through a callback. Events tell listeners about claims and
 * removed rows.
 */
#include "game/mail/MailItem.h"

#include "game/ads/AdsController.h"
#include "game/core/DailyReset.h"
#include "game/ui/RewardObject.h"

namespace game {
namespace {

ItemStack RewardOf(const Mail& mail) {
    return {mail.reward.item, mail.reward.amount};
}

/// Icons fly from `button`, if it is still there.
void OnClaimReward(const Mail& mail, Node* button) {
    // A repeated call grants nothing. The mark is set before the grant, so listeners to either
    // event already find the mail claimed.
    if (mail.Claimed()) return;
    mail.SetClaimed(true);
    RewardOf(mail).Grant(button, "claim_mail");
    EventBus::EmitEvent("OnClaimMailBoxReward");
    EventBus::EmitEvent("MenuNoticeChange");
}

} // namespace

void MailItem::Describe(Fields& fields) {
    fields.Required(NAMED(claimedImage, freeClaimButton, adsClaimButton, newMailText));
    fields.Required(NAMED(contentText, timeText, rewardObject));
    fields.Action("OnClaimFreeReward", &MailItem::OnClaimFreeReward);
    fields.Action("OnClaimAdsReward", &MailItem::OnClaimAdsReward);
}

void MailItem::Init(const Mail& shown) {
    mail = shown;
    contentText->SetText(mail.content);
    // Runs before a notice is marked claimed below, so newMailText still shows on this first
    // viewing and goes at the next Refresh.
    Refresh();

    const bool isNotice = mail.wayToReceiveReward == Mail::Way::Null;
    rewardObject->SetActive(!isNotice);
    if (!isNotice) {
        rewardObject->Init(RewardOf(mail), false, false);
    } else if (!mail.Claimed()) {
        mail.SetClaimed(true);
        EventBus::EmitEvent("MenuNoticeChange");
    }

    timeText->SetActive(mail.timeEnd.has_value());
    // Init can run again on the same row, so the former countdown must end first, or it would
    // destroy the row at the old mail's end.
    countdown.Stop();
    if (mail.timeEnd) countdown = StartRoutine(CounterTime(*mail.timeEnd));
}

void MailItem::Refresh() {
    newMailText->SetActive(!mail.Claimed());
    freeClaimButton->SetActive(mail.HasRewardBy(Mail::Way::Normal));
    adsClaimButton->SetActive(mail.HasRewardBy(Mail::Way::Ads));
    claimedImage->SetActive(mail.Claimed() && mail.wayToReceiveReward != Mail::Way::Null);
}

Routine MailItem::CounterTime(DateTime end) {
    co_await CountDownOn(*timeText, end);
    // Never from inside Init, while the list is still being built.
    co_await NextFrame();
    GetNode().Destroy();
    EventBus::EmitEvent("CounterTimeMailItemComplete");
}

void MailItem::OnClaimFreeReward() {
    if (mail.HasRewardBy(Mail::Way::Normal)) OnClaimReward(mail, freeClaimButton);
}

void MailItem::OnClaimAdsReward() {
    if (!mail.HasRewardBy(Mail::Way::Ads)) return;
    // It holds nothing of the row, which is replaced if the list is rebuilt while the ad shows.
    const auto claim = [claimed = mail, button = adsClaimButton] { OnClaimReward(claimed, button); };
    ADS->ShowRewardedAd({}, claim, "claim_mail");
}

} // namespace game
