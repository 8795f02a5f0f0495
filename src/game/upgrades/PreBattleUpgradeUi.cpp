/*
 * Keeps one upgrade's row in step with its level, its price and the resource that pays for it.
 * While active it redraws on changes of the resource or the language, and after each upgrade made
 * through it. A paid upgrade checks, spends and then takes the same path as a free one. The
 * pointer actions only switch the held look.
 */
#include "game/upgrades/PreBattleUpgradeUi.h"

#include "game/items/Resource.h"
#include "game/ui/UIStatus.h"
#include "game/upgrades/PreBattleUpgrade.h"

namespace game {
namespace {
constexpr float HELD_SCALE = 1.3f;
constexpr float SCALE_SECONDS = 0.1f;
} // namespace

void PreBattleUpgradeUi::Describe(Fields& fields) {
    fields.Required(
        NAMED(preBattleUpgrade, resourceIconImage, valueText, costText, levelText, upgradeButton, onUpgradeImages));
    fields.Required(NAMED(lastLevelLocalizedString));
    fields.Action("OnUpgrade", &PreBattleUpgradeUi::OnUpgrade);
    fields.Action("OnUpgradeFree", &PreBattleUpgradeUi::OnUpgradeFree);
    fields.Action("OnUpgradePointerDown", &PreBattleUpgradeUi::OnUpgradePointerDown);
    fields.Action("OnUpgradePointerUp", &PreBattleUpgradeUi::OnUpgradePointerUp);
}

void PreBattleUpgradeUi::OnActivated() {
    EventBus::StartListening(preBattleUpgrade->resourceRequire->OnQuantityChangeString(), this,
                             &PreBattleUpgradeUi::UpdateUI);
    EventBus::StartListening("OnChangeLanguage", this, &PreBattleUpgradeUi::UpdateUI);
    resourceIconImage->sprite = preBattleUpgrade->resourceRequire->iconSprite;
    // The events report later changes only, so the row must draw its present state once itself.
    UpdateUI();
}

void PreBattleUpgradeUi::OnDeactivated() {
    // Mirrors OnActivated: the same event names and method must be given, or a listener would stay
    // behind.
    EventBus::StopListening(preBattleUpgrade->resourceRequire->OnQuantityChangeString(), this,
                            &PreBattleUpgradeUi::UpdateUI);
    EventBus::StopListening("OnChangeLanguage", this, &PreBattleUpgradeUi::UpdateUI);
}

void PreBattleUpgradeUi::OnUpgrade() {
    if (!preBattleUpgrade->CanBuy()) return;
    // Payment comes before the upgrade, because raising the level can raise the price that
    // CostToUpgrade returns.
    preBattleUpgrade->resourceRequire->Spend(preBattleUpgrade->CostToUpgrade(), nullptr,
                                             "On_Upgrade_" + preBattleUpgrade->id);
    OnUpgradeFree();
}

void PreBattleUpgradeUi::OnUpgradeFree() {
    preBattleUpgrade->OnUpgrade();
    // Needed after a paid upgrade too: Spend ran before the level rose, so a redraw during it
    // would still show the old level.
    UpdateUI();
}

void PreBattleUpgradeUi::OnUpgradePointerDown() {
    if (preBattleUpgrade->CanBuy()) ShowHeld(true);
}

void PreBattleUpgradeUi::UpdateUI() {
    valueText->SetText(preBattleUpgrade->ValueString());
    if (preBattleUpgrade->Level() < preBattleUpgrade->LastLevel())
        Utilities::ShowQuantity(*costText, preBattleUpgrade->CostToUpgrade());
    else
        costText->SetText(lastLevelLocalizedString.Translate());
    // Levels are stored from 0 and shown from 1, so a new upgrade reads as level 1.
    levelText->SetParameter("x", std::to_string(preBattleUpgrade->Level() + 1));
    upgradeButton->Init(preBattleUpgrade->CanBuy());
    // Ends the held look even with the pointer still down, once the last level is reached or the
    // price is out of reach.
    if (!preBattleUpgrade->CanBuy()) ShowHeld(false);
}

void PreBattleUpgradeUi::ShowHeld(bool held) {
    tween::Scale(valueText->GetNode(), held ? HELD_SCALE : 1, SCALE_SECONDS).Unscaled();
    for (Image* image : onUpgradeImages) image->SetActive(held);
}

} // namespace game
