/*
 * Turns the text typed into the popup's fields into direct changes of the game state held by DATA.
 * Each handler parses its own field and leaves the state alone when the text gives no usable
 * number. The item's index is read again at each use through ChosenItem, so the quantity text and
 * the change follow the same field.
 */
#include "game/menu/CheatPopup.h"

#include "engine/ui/TextInput.h"
#include "game/campaign/Timeline.h"
#include "game/core/DataController.h"

namespace game {
namespace {

/// A number from 0 to `last`.
std::optional<int> IndexIn(const TextInput& field, int last) {
    const auto index = Utilities::TryParse<int>(field.GetText());
    // An empty optional ranks below every number, so text that does not parse fails `index >= 0`
    // and comes out empty. With `last` at 4, "4" passes while "5" and "-1" do not.
    return index >= 0 && index <= last ? index : std::nullopt;
}

} // namespace

void CheatPopup::Describe(Fields& fields) {
    BigPopup::Describe(fields);
    fields.Required(NAMED(currentItemQuantityText, quantityLocalizedString, incorrectIdLocalizedString));
    fields.Required(
        NAMED(itemIdInputField, itemAmountInputField, timelineInputField, ageInputField, battleIdInputField));
    fields.Action("UpdateItemQuantityText", &CheatPopup::UpdateItemQuantityText);
    fields.Action("OnCheatItem", &CheatPopup::OnCheatItem);
    fields.Action("OnCheatTimeline", &CheatPopup::OnCheatTimeline);
    fields.Action("OnCheatAge", &CheatPopup::OnCheatAge);
    fields.Action("OnCheatBattleId", &CheatPopup::OnCheatBattleId);
}

Item* CheatPopup::ChosenItem() const {
    // With no items the last index is 0 - 1 = -1, so no number passes.
    const auto index = IndexIn(*itemIdInputField, int(DATA->items.size()) - 1);
    return index ? DATA->items[*index] : nullptr;
}

void CheatPopup::UpdateItemQuantityText() {
    const Item* item = ChosenItem();
    currentItemQuantityText->SetTerm(item ? quantityLocalizedString : incorrectIdLocalizedString);
    if (item) Utilities::ShowQuantity(*currentItemQuantityText, item->Quantity());
}

void CheatPopup::OnCheatItem() {
    Item* item = ChosenItem();
    const std::int64_t amount = Utilities::TryParse<std::int64_t>(itemAmountInputField->GetText()).value_or(0);
    if (item && amount > 0) item->Add(amount, nullptr, nullptr, {}, "");
    // Spend is given the positive size of a negative amount: -5 spends 5. Zero and text that does
    // not parse both end as 0 and match neither branch.
    if (item && amount < 0) item->Spend(Utilities::Multiply(amount, -1), nullptr, "");
}

void CheatPopup::OnCheatTimeline() {
    if (const auto timeline = Utilities::TryParse<int>(timelineInputField->GetText()))
        DATA->SetCurrentTimeline(*timeline);
}

void CheatPopup::OnCheatAge() {
    if (const auto age = IndexIn(*ageInputField, DATA->TimelineInUse().LastAge())) DATA->SetCurrentAge(*age);
}

void CheatPopup::OnCheatBattleId() {
    if (const auto battle = IndexIn(*battleIdInputField, DATA->TimelineInUse().LastAge()))
        DATA->SetCurrentBattleIndex(*battle);
}

} // namespace game
