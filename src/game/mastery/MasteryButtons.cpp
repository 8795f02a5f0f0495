/*
 * Fills the mastery buttons with costs, remaining ad skips and the price of finishing early. Each
 * Init reads the current state afresh, so it must run again after a level, an upgrade or a balance
 * changes.
 */
#include "game/mastery/MasteryButtons.h"

#include "game/items/Resource.h"
#include "game/mastery/MasteryNode.h"
#include "game/mastery/MasteryNodeObject.h"
#include "game/mastery/MasteryState.h"
#include "game/ui/UIStatus.h"

namespace game {
namespace {

void ShowNextLevelCost(const MasteryNode& node, Image& icon, Text& amount) {
    const ItemStack* cost = node.ResourceRequireToUpgrade();
    // The level test is needed besides the null test, since MasteryNodeUnlockFeature returns its
    // cost even at its maximum level. In both cases the icon and text keep their former content.
    if (node.IsAtMaxLevel() || !cost) return;
    icon.sprite = cost->item->iconSprite;
    Utilities::ShowQuantity(amount, cost->Amount());
}

} // namespace

void UpgradeMasteryNodeButton::Init(const MasteryNode& node) {
    ShowNextLevelCost(node, *resourceIconImage, *resourceAmountText);
}

void UpgradeMasteryNodeLevelButton::Describe(Fields& fields) {
    fields.Required(NAMED(buttonStatus, resourceIconImage, costToUpgradeText, upgradeSfx));
}

void UpgradeMasteryNodeLevelButton::Init(const MasteryNode& node) {
    // The button must sit below the MasteryState in the node tree, since the page decides whether
    // the upgrade may start.
    buttonStatus->Init(GetNode().GetComponentInParents<MasteryState>()->CanUpgradeLevel(node));
    ShowNextLevelCost(node, *resourceIconImage, *costToUpgradeText);
}

void SkipTimeMasteryNodeButton::Describe(Fields& fields) {
    fields.Required(NAMED(adsAmountText, buttonStatus));
    fields.AtLeast(0).Required(NAMED(maxAdsAmountDaily));
    fields.Above(0).Required(NAMED(secondsSkipped));
}

void SkipTimeMasteryNodeButton::Init() {
    if (timeResetAds.Renew()) SetAdsAmount(maxAdsAmountDaily);
    adsAmountText->SetText(fmt::format("{}/{}", AdsAmount(), maxAdsAmountDaily));
    // A saved count above the daily maximum also disables the button: 5 saved with a maximum of 3
    // shows "5/3".
    buttonStatus->Init(AdsAmount() > 0 && AdsAmount() <= maxAdsAmountDaily);
}

void CompleteUpgradeMasteryNodeLevelButton::Describe(Fields& fields) {
    fields.Required(NAMED(resourceIconImage, resourceAmountText, buttonStatus));
    fields.AtLeast(0).Required(NAMED(pricePerMinute));
}

void CompleteUpgradeMasteryNodeLevelButton::Init(const MasteryNodeObject& tile) {
    const MasteryNode& node = *tile.node;
    if (!node.IsUpgrading()) return;
    const double secondsLeft = std::max(double(node.UpgradeDuration()) - node.SecondsElapsed(), 0.0);
    // With 420 seconds left and a price of 5 per minute, this gives 7 minutes and a price of 35.
    // MasteryState spends the stored resourceAmount, so the charge equals the price last shown.
    const auto minutes = Utilities::ConvertTo<std::int64_t>(Utilities::RoundTo<double>(secondsLeft / 60, 1));
    resourceAmount = Utilities::Multiply(pricePerMinute, minutes);

    resourceIconImage->sprite = node.resourceRequireToComplete->iconSprite;
    Utilities::ShowQuantity(*resourceAmountText, resourceAmount);
    buttonStatus->Init(node.resourceRequireToComplete->Quantity() >= resourceAmount);
}

} // namespace game
