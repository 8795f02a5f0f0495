#include "game/upgrades/PreBattleUpgrade.h"

#include "game/core/DataController.h"
#include "game/items/Resource.h"

namespace game {
namespace {

float Power(float base, int exponent) {
    return std::pow(base, float(exponent));
}

} // namespace

void PreBattleUpgrade::Describe(Fields& fields) {
    Modifier::Describe(fields);
    fields.Required(NAMED(id, resourceRequire));
    fields.Optional(NAMED(convertValue, measurementUnitLocalizedString, costToUpgrade));
}

void PreBattleUpgrade::OnUpgrade() {
    StoredLevel().Set(std::min(Level() + 1, LastLevel()));
}

bool PreBattleUpgrade::CanBuy() const {
    return Level() < LastLevel() && resourceRequire->Quantity() >= CostToUpgrade();
}

std::string PreBattleUpgrade::ValueString() const {
    return (convertValue ? Utilities::ConvertNumber(Value()) : Utilities::FloatText(Value())) +
           measurementUnitLocalizedString.Translate();
}

/// It grows by 1 a level until the exponential form overtakes that.
float PreBattleUpgradeBaseHealth::Value() const {
    const float first = std::round(2 * Power(3, DATA->CurrentAge()));
    const float linear = first + float(Level()), exponential = Power(1.15f, Level() + 1) * first;
    return exponential - (linear + 1) < 1 ? linear
                                          : std::min(std::round(exponential), std::numeric_limits<float>::max());
}

std::int64_t PreBattleUpgradeBaseHealth::CostToUpgrade() const {
    return Utilities::RoundTo<std::int64_t>(Power(1.2f, Level()) * Power(8, DATA->CurrentAge()) * 30);
}

void PreBattleUpgradeBaseHealth::OnUpgrade() {
    PreBattleUpgrade::OnUpgrade();
    EventBus::EmitEvent("OnUpgradeBaseHealth");
}

float PreBattleUpgradeFoodProduction::Value() const {
    return Utilities::RoundTo<float>(0.02f * float(Level()) + 0.18f, 4);
}

std::int64_t PreBattleUpgradeFoodProduction::CostToUpgrade() const {
    return Utilities::RoundTo<std::int64_t>(Power(1.18f, Level()) * 8);
}

void PreBattleUpgradeFoodProduction::OnUpgrade() {
    PreBattleUpgrade::OnUpgrade();
    EventBus::EmitEvent("OnUpgradeFoodProduction");
}

} // namespace game
