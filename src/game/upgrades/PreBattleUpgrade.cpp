/*
 * Works out the value and price of pre-battle upgrades from their stored level, and for base
 * health from the current age too. CanBuy compares the price with the resource held, while
 * OnUpgrade only raises the level, so the caller has to check and pay first. The kinds that grow
 * override the value and price formulas and announce each upgrade by an event.
 */
#include "game/upgrades/PreBattleUpgrade.h"

#include "game/core/DataController.h"
#include "game/items/Resource.h"

namespace game {
namespace {

/// Food production is shown to this many decimals, without the noise of float sums.
constexpr int VALUE_DECIMALS = 4;

float Power(float base, int exponent) {
    return std::pow(base, float(exponent));
}

} // namespace

void PreBattleUpgrade::Describe(Fields& fields) {
    Modifier::Describe(fields);
    fields.Required(NAMED(id, resourceRequire));
    fields.Optional(NAMED(convertValue, measurementUnitLocalizedString));
    fields.AtLeast(0).Optional(NAMED(costToUpgrade));
}

void PreBattleUpgrade::OnUpgrade() {
    // The cap keeps a further upgrade at the last level from storing a higher one.
    StoredLevel().Set(std::min(Level() + 1, LastLevel()));
}

bool PreBattleUpgrade::CanBuy() const {
    // Holding exactly the price is enough. At the last level the answer is false, whatever is
    // held.
    return Level() < LastLevel() && resourceRequire->Quantity() >= CostToUpgrade();
}

std::string PreBattleUpgrade::ValueString() const {
    return (convertValue ? Utilities::ConvertNumber(Value()) : Utilities::FloatText(Value())) +
           measurementUnitLocalizedString.Translate();
}

void PreBattleUpgradeBaseHealth::Describe(Fields& fields) {
    PreBattleUpgrade::Describe(fields);
    // costToUpgrade is named again because the base takes it as optional, while here it must be
    // given.
    fields.AtLeast(0).Required(NAMED(costToUpgrade, costGrowth, costGrowthPerAge));
    fields.AtLeast(0).Required(NAMED(firstValue, valueGrowthPerAge, valueGrowth));
}

/// It grows by 1 a level until the exponential form overtakes that.
float PreBattleUpgradeBaseHealth::Value() const {
    // A firstValue of 10 with an age factor of 2 gives 80 at age 3.
    const float first = std::round(firstValue * Power(valueGrowthPerAge, DATA->CurrentAge()));
    const float linear = first + float(Level()), exponential = Power(valueGrowth, Level() + 1) * first;
    // With first 10 and valueGrowth 1.1, level 3 compares 14.64 with 13 + 1; the lead is below 1,
    // so the value is 13. At level 4 it is 16.11 against 15, so the value becomes 16. The upper
    // bound turns an infinite power into the largest float.
    return exponential - (linear + 1) < 1 ? linear
                                          : std::min(std::round(exponential), std::numeric_limits<float>::max());
}

std::int64_t PreBattleUpgradeBaseHealth::CostToUpgrade() const {
    // A cost of 100 with factors 1.5 a level and 2 an age is 450 at level 2, age 1.
    return Utilities::RoundTo<std::int64_t>(Power(costGrowth, Level()) * Power(costGrowthPerAge, DATA->CurrentAge()) *
                                            float(costToUpgrade));
}

void PreBattleUpgradeBaseHealth::OnUpgrade() {
    PreBattleUpgrade::OnUpgrade();
    // Sent after the level is stored, so a listener that reads Value gets the new one.
    EventBus::EmitEvent("OnUpgradeBaseHealth");
}

void PreBattleUpgradeFoodProduction::Describe(Fields& fields) {
    PreBattleUpgrade::Describe(fields);
    fields.AtLeast(0).Required(NAMED(costToUpgrade, costGrowth));
    fields.AtLeast(0).Required(NAMED(firstValue, valuePerLevel));
}

float PreBattleUpgradeFoodProduction::Value() const {
    return Utilities::RoundTo<float>(valuePerLevel * float(Level()) + firstValue, VALUE_DECIMALS);
}

std::int64_t PreBattleUpgradeFoodProduction::CostToUpgrade() const {
    // The age plays no part: a cost of 100 with factor 1.5 is 225 at level 2.
    return Utilities::RoundTo<std::int64_t>(Power(costGrowth, Level()) * float(costToUpgrade));
}

void PreBattleUpgradeFoodProduction::OnUpgrade() {
    PreBattleUpgrade::OnUpgrade();
    EventBus::EmitEvent("OnUpgradeFoodProduction");
}

} // namespace game
