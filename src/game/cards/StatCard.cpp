/*
 * Defines the cards that are levelled with copies and the modifier that turns their levels into a
 * bonus. The level indexes both the copies list of the card and the values list of a modifier's
 * entry, so the Describe methods check the lengths that Value later relies on.
 */
#include "game/cards/StatCard.h"

#include "game/core/DataController.h"

namespace game {
void StatCard::Describe(Fields& fields) {
    Card::Describe(fields);
    fields.Required(NAMED(cardInforLocalizedString));
    fields.AtLeast(0).Required(NAMED(cardAmountRequiredPerLevels, battlesBeforeSummons));
    fields.Check(!cardAmountRequiredPerLevels.empty(), "cardAmountRequiredPerLevels", "at least one is needed");
}

bool StatCard::SummonCondition() const {
    return DATA->NumberOfTimePlayBattle() >= battlesBeforeSummons;
}

const Card::Names& StatCard::Kind() const {
    static constexpr Names NAMES{.opened = "{}_Opened",
                                 .level = "{}_Level",
                                 .amount = "{}_Amount",
                                 .maxAmount = "{}_Max_Amount",
                                 .isNew = "{}_Is_New_Card",
                                 .checkedInformation = "{}_Checked_Information",
                                 .surplusPlacement = "card_max"};
    return NAMES;
}

void StatCardUpgradeValues::Describe(Fields& fields) {
    fields.Required(NAMED(card));
    fields.Free().Required(NAMED(values));
    // With 5 entries in `cardAmountRequiredPerLevels`, MaxLevel is 4, and levels 0 to 4 need at
    // least 5 values.
    fields.Check(std::ssize(values) > card->MaxLevel(), "values", "one is needed for each level of the card");
}

void StatCardModifier::Describe(Fields& fields) {
    Modifier::Describe(fields);
    fields.Required(NAMED(upgradeValues));
}

float StatCardModifier::Value() const {
    // An unopened card adds nothing, even though its level 0 has a value.
    float sum = 0;
    for (const auto& [card, values] : upgradeValues)
        if (card->Opened()) sum += values[card->Level()];
    return sum;
}

} // namespace game
