/*
 * Shows the event's popups: the entry with the coin balance, the choice of upgrades and the payout
 * at the end. The choice draws cards at random from the controller's OptionPool, and a click
 * records the option in currentOptions, which shapes the next pool. Cards read their option afresh
 * whenever they are activated.
 */
#include "game/survival/SurvivalPopups.h"

#include "game/survival/SurvivalEventController.h"
#include "game/survival/SurvivalRules.h"

namespace game {
namespace {
/// Upgrades offered at once: each is a card on the screen.
constexpr double LARGEST_OFFER = 20;
} // namespace

void SurvivalEventPopup::Describe(Fields& fields) {
    BigPopup::Describe(fields);
    fields.Required(NAMED(quantityText, coinResource));
    fields.Action("StartBattle", &SurvivalEventPopup::StartBattle);
}

void SurvivalEventPopup::OnActivated() {
    EventBus::StartListening(coinResource->OnQuantityChangeString(), this, &SurvivalEventPopup::ShowCoins);
    // Changes made while the popup was inactive were not heard, so the balance is read once here.
    ShowCoins();
}

void SurvivalEventPopup::OnDeactivated() {
    EventBus::StopListening(coinResource->OnQuantityChangeString(), this, &SurvivalEventPopup::ShowCoins);
}

void SurvivalEventPopup::ShowCoins() {
    Utilities::ShowQuantity(*quantityText, coinResource->Quantity());
}

void SurvivalEventPopup::StartBattle() {
    // The entry closes first, because StartBattle opens the first choice.
    Close();
    SURVIVAL_EVENT->StartBattle();
}

void SurvivalUpgradeOptionObject::Describe(Fields& fields) {
    fields.Required(NAMED(button, canUpgradeIcon, maxLevelLabel, starsParentTransform, starObjectTemplate));
    fields.Required(
        NAMED(backgroundImage, optionIconImage, optionDescriptionText, normalBackground, maxLevelBackground));
    fields.Action("OnUpgrade", &SurvivalUpgradeOptionObject::OnUpgrade);
}

void SurvivalUpgradeOptionObject::Init(SurvivalUpgradeOption& option) {
    survivalUpgradeOption = &option;
    UpdateUI();
}

// Raises the option and no more; the click handler connected in
// ChooseSurvivalUpgradeOptionsPopup::Init records it as held and closes the choice.
void SurvivalUpgradeOptionObject::OnUpgrade() {
    survivalUpgradeOption->Upgrade();
}

void SurvivalUpgradeOptionObject::UpdateUI() {
    // OnActivated can come before Init has set the option.
    if (!survivalUpgradeOption) return;
    const SurvivalUpgradeOption& option = *survivalUpgradeOption;
    const std::string description = option.CanUpgrade() ? option.NextDescriptionString() : "";
    canUpgradeIcon->SetActive(option.CanUpgrade());
    maxLevelLabel->SetActive(description.empty());
    optionDescriptionText->SetText(description);
    optionIconImage->sprite = option.NextIcon();
    backgroundImage->sprite = option.CanUpgrade() ? normalBackground : maxLevelBackground;
    starsParentTransform->DestroyChildren();
    // Levels count from 0, so there is one star more than MaxLevel. With a MaxLevel of 2 and a
    // level of 0, the first of three stars is uncovered; at -1 all three are covered.
    for (int star = 0; star <= option.MaxLevel(); ++star)
        Instantiate(*starObjectTemplate, *starsParentTransform).GetNode().Child(0).SetActive(star > option.level);
}

void ChooseSurvivalUpgradeOptionsPopup::Describe(Fields& fields) {
    BigPopup::Describe(fields);
    // Must not be negative, as std::views::take in Init does not accept such a count.
    fields.Within(0, LARGEST_OFFER).Required(NAMED(upgradeOptionsAmount));
    fields.Required(NAMED(optionObjectTemplate, optionObjectsTransform));
}

void ChooseSurvivalUpgradeOptionsPopup::Init() {
    // Random keys put the options in random order. A multimap keeps two options that draw the same
    // key, where a map would drop one. A pool smaller than upgradeOptionsAmount gives fewer cards.
    std::multimap<float, SurvivalUpgradeOption*> shuffled;
    for (SurvivalUpgradeOption* option : SURVIVAL_EVENT->OptionPool())
        shuffled.emplace(Rng().Range(0.0f, 1.0f), option);

    for (SurvivalUpgradeOption* option : shuffled | std::views::values | std::views::take(upgradeOptionsAmount)) {
        SurvivalUpgradeOptionObject& card = Instantiate(*optionObjectTemplate, *optionObjectsTransform);
        card.Init(*option);
        card.button->onClick.Connect(this, [this, option] {
            std::vector<SurvivalUpgradeOption*>& held = SURVIVAL_EVENT->currentOptions;
            // An option raised again must not be listed twice, since OptionPool compares the
            // number of entries with maxOptionsAmount.
            if (std::ranges::count(held, option) == 0) held.push_back(option);
            Close();
        });
    }
}

void SurvivalEventResultPopup::Open() {
    PayoutPopup::Open();
    Offer(*SURVIVAL_EVENT->coinResource, SURVIVAL_EVENT->coinsCollected, placement, placement);
}

} // namespace game
