/*
 * Flies a reward bubble across its parent and offers what it carries in a popup. Opening the popup
 * stops the flight, and closing it sends the bubble on to the end point, where it is destroyed.
 * The reward itself is given only after the rewarded ad has called back, and the popup closes once
 * the item's own callback runs.
 */
#include "game/events/FlyingReward.h"

#include "game/ads/AdsController.h"
#include "game/ui/PopupController.h"

namespace game {
namespace {
constexpr float CROSSING_SECONDS = 9;
constexpr float LEAVING_SECONDS = 1;
constexpr const char* PLACEMENT = "claim_flying_reward";
} // namespace

void FlyingRewardPanel::Describe(Fields& fields) {
    fields.Required(NAMED(rewardsIconSprite, rewardObject, startTransform, endTransform));
    fields.Action("OpenFlyingRewardPopup", &FlyingRewardPanel::OpenFlyingRewardPopup);
}

void FlyingRewardPanel::Init(const ItemStack& carried, Node& parent) const {
    FlyingRewardPanel& copy = Instantiate(*this, parent);
    copy.GetNode().SetSiblingIndex(0);
    copy.reward = carried;
    // The start is set before FlyToEnd, which flies from wherever the bubble is at that moment.
    copy.rewardObject->GetNode().at = copy.startTransform->at;
    copy.FlyToEnd(CROSSING_SECONDS, Ease::InQuad);
}

void FlyingRewardPanel::OpenFlyingRewardPopup() {
    rewardObject->SetInteractable(false);
    // The end of the flight destroys the bubble, so the flight must not run on while the popup is
    // open.
    flight.Kill();
    POPUP->ShowPopup(POPUP->flyingRewardPopup).Init(reward, rewardsIconSprite, *this);
}

void FlyingRewardPanel::FlyToEnd(float seconds, Ease ease) {
    flight.Kill();
    // Only x is animated; the bubble keeps the height of the start point.
    flight = tween::To(*this, rewardObject->GetNode().at.x, endTransform->at.x, seconds).SetEase(ease).Unscaled();
    flight.ThenCall(this, [this] { GetNode().Destroy(); });
}

void FlyingRewardPopup::Describe(Fields& fields) {
    BigPopup::Describe(fields);
    fields.Required(
        NAMED(rewardsIconImage, rewardIconImage, rewardAmountText, collectRewardButton, cancelButton, exitButton));
    fields.Action("CollectReward", &FlyingRewardPopup::CollectReward);
}

void FlyingRewardPopup::Init(const ItemStack& offered, const Sprite& rewardsIconSprite, FlyingRewardPanel& bubble) {
    reward = offered;
    flyingRewardPanel = bubble;
    rewardsIconImage->sprite = rewardsIconSprite;
    rewardsIconImage->SetNativeSize();
    rewardIconImage->sprite = reward.item->iconSprite;
    Utilities::ShowQuantity(*rewardAmountText, reward.Amount());
}

void FlyingRewardPopup::CollectReward() {
    ADS->ShowRewardedAd({}, Guard(this, [this] { Grant(); }), PLACEMENT);
}

void FlyingRewardPopup::Grant() {
    // The buttons are disabled before the reward is added, so that they can't be pressed again
    // while the popup waits for the callback that closes it.
    for (Button* button : {collectRewardButton, cancelButton, exitButton}) button->SetInteractable(false);
    reward.item->Add(reward.Amount(), &collectRewardButton->GetNode(), &rewardIconImage->GetNode(),
                     Guard(this, [this] { Close(); }), PLACEMENT);
}

void FlyingRewardPopup::Close() {
    BigPopup::Close();
    // The remaining way takes 1 second instead of the 9 of a full crossing. The handle is tested
    // in case the bubble is gone.
    if (flyingRewardPanel) flyingRewardPanel->FlyToEnd(LEAVING_SECONDS, Ease::OutQuad);
}

} // namespace game
