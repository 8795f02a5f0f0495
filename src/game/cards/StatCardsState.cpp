/*
 * Shows the opened stat cards, the totals they add to stats, and the popup that levels one card.
 * Init makes the tiles, and UpdateUI rebuilds the total lines from the modifiers that cards feed.
 * Raising a level changes those totals, so both upgrade paths end in the page's UpdateUI. That
 * method leaves the tiles alone, which is why OnUpgradeAllCards refreshes them itself.
 */
#include "game/cards/StatCardsState.h"

#include "game/stats/ModifierController.h"
#include "game/ui/GameStateController.h"
#include "game/ui/PopupController.h"
#include "game/ui/UIStatus.h"

#include <fmt/format.h>

namespace game {
namespace {

// A group can hold modifiers of other types; picking by type keeps what they add out of the card
// totals.
std::vector<const StatCardModifier*> CardModifiersOf(const ModifierValueChange& group) {
    std::vector<const StatCardModifier*> found;
    for (const Modifier* modifier : group.modifiers)
        if (const auto* ofCards = dynamic_cast<const StatCardModifier*>(modifier)) found.push_back(ofCards);
    return found;
}

/// "+5% Damage", with `gain` before the stat's name: " (+1%)", set off from the value by its space.
std::string EffectLine(const ModifierValueChange& group, float value, const std::string& gain = {}) {
    return fmt::format("+{}{} {}", ModifierText(value, group.typeModifierString), gain,
                       group.statDescriptionLocalizedString.Translate());
}

/// A line for each stat that the card raises, with what its next level would add.
std::string ValueLines(const StatCard& card) {
    const int level = card.Level();
    std::vector<std::string> lines;
    for (const ModifierValueChange& group : MODIFIER_CONTROLLER->modifierValueChanges)
        for (const StatCardModifier* modifier : CardModifiersOf(group))
            for (const auto& [owner, values] : modifier->upgradeValues) {
                // Entries of other cards in the same modifier are passed over.
                if (owner != &card) continue;
                std::string gain;
                // At the last level there is no next value, so `gain` stays empty. Otherwise, with
                // values 1, 2, 4 and 7, level 2 shows 4 and a gain of 7 - 4 = 3.
                if (level < card.MaxLevel())
                    gain = fmt::format(" <color=#01FF00>(+{})</color>",
                                       ModifierText(values[level + 1] - values[level], group.typeModifierString));
                lines.push_back(EffectLine(group, values[level], gain));
            }
    return fmt::format("{}", fmt::join(lines, "\n"));
}

} // namespace

void UpgradeStatCardButton::Describe(Fields& fields) {
    CardTile::Describe(fields);
    fields.Action("OnOpenUpgradeCardPopup", &UpgradeStatCardButton::OnOpenUpgradeCardPopup);
}

void UpgradeStatCardButton::OnOpenUpgradeCardPopup() {
    POPUP->ShowPopup(POPUP->upgradeStatCardPopup).Init(*this);
}

void StatCardsState::Describe(Fields& fields) {
    CardPage::Describe(fields);
    fields.Required(NAMED(upgradeCardButtonParentTransform, upgradeStatCardButtonTemplate));
    fields.Required(NAMED(ownedEffectTextParentTransform, ownedEffectTextTemplate, upgradeAllButton));
    fields.Action("ShowSummonUI", &CardPage::ShowSummonUI);
    fields.Action("OnUpgradeAllCards", &StatCardsState::OnUpgradeAllCards);
    fields.Action("InitUpgradeCardButton0", &StatCardsState::InitUpgradeCardButton0);
    fields.Action("ActiveUpgradeCardButton0", &StatCardsState::ActiveUpgradeCardButton0);
}

void StatCardsState::Init() {
    for (StatCard* card : STAT_CARD_CONTROLLER->cards)
        if (card->Opened()) AddTile(*upgradeStatCardButtonTemplate, *upgradeCardButtonParentTransform, *card);
    // Unopened cards got no tile, so the number of tiles is the number opened.
    ShowCount(std::ssize(tiles), std::ssize(STAT_CARD_CONTROLLER->cards));
    UpdateUI();
}

void StatCardsState::Reset() {
    CardPage::Reset();
    ResetOwnedEffectText();
}

void StatCardsState::ResetOwnedEffectText() {
    // The exchange empties the member before the loop, so no despawned text stays listed; an entry
    // that has become null is skipped.
    for (Text* text : std::exchange(ownedEffectTexts, {}))
        if (text) pool::Despawn(text->GetNode());
}

void StatCardsState::UpdateUI() {
    // Clears the lines of the last call, which would otherwise pile up beside the new ones.
    ResetOwnedEffectText();
    if (tiles.empty()) return;
    MODIFIER_CONTROLLER->CheckModifierChanges();
    upgradeAllButton->Init(std::ranges::any_of(tiles, [](const CardTile* tile) { return tile->CanUpgrade(); }));
    for (const ModifierValueChange& group : MODIFIER_CONTROLLER->modifierValueChanges) {
        float sum = 0;
        for (const StatCardModifier* modifier : CardModifiersOf(group)) sum += modifier->Value();
        // A stat that the cards do not raise gets no line; EffectLine writes a plus sign whatever
        // the value.
        if (sum <= 0) continue;
        Text& text = pool::Spawn(*ownedEffectTextTemplate, *ownedEffectTextParentTransform);
        text.SetText(EffectLine(group, sum));
        ownedEffectTexts.emplace_back(text);
    }
}

void StatCardsState::OnUpgradeAllCards() {
    // Takes as many levels as the card can get, one per pass, asking again after each.
    for (CardTile* tile : tiles) {
        while (tile->CanUpgrade()) tile->card->SetLevel(tile->card->Level() + 1);
        tile->Refresh();
    }
    UpdateUI();
}

void StatCardsState::InitUpgradeCardButton0(UpgradeStatCardButton& tile) {
    // The first tile belongs to the first opened card; while none is opened there is no card to
    // lend.
    if (!tiles.empty()) tile.Init(*tiles.front()->card);
}

void StatCardsState::ActiveUpgradeCardButton0(bool shown) {
    if (!tiles.empty()) tiles.front()->SetActive(shown);
}

void UpgradeStatCardPopup::Describe(Fields& fields) {
    CardPopup::Describe(fields);
    fields.Required(NAMED(cardValueText, descriptionText, upgradeButton));
    // The quoted name is what the action is registered under; here it differs from the method's.
    fields.Action("OnUpgradeOtherCard", &CardPopup::OnSwitchPopup);
    fields.Action("OnUpgradeCard", &UpgradeStatCardPopup::OnUpgradeCard);
}

StatCardsState& UpgradeStatCardPopup::Page() const {
    return *GAME_STATE->statCardsState;
}

void UpgradeStatCardPopup::UpdateUI() {
    CardPopup::UpdateUI();
    const auto& card = dynamic_cast<StatCard&>(*tile->card);
    descriptionText->SetTerm(card.cardInforLocalizedString);
    cardValueText->SetText(ValueLines(card));
    upgradeButton->Init(tile->CanUpgrade());
}

void UpgradeStatCardPopup::OnUpgradeCard() {
    // Tested at the tap, as the lines below raise the level without asking.
    if (!tile->CanUpgrade()) return;
    tile->card->SetLevel(tile->card->Level() + 1);
    Celebrate();
    UpdateUI();
    Page().UpdateUI();
}

} // namespace game
