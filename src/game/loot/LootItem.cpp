/*
 * Connects payouts to a unit's signals, for loot types to use from their own Init. Amounts are
 * worked out when the signal fires, not at spawn, and rounded to whole numbers.
 */
#include "game/loot/LootItem.h"

#include "game/items/Item.h"
#include "game/units/BaseUnit.h"
#include "game/units/Enemy.h"

namespace game {
namespace {

constexpr float LEAST_AMOUNT = 1;

std::int64_t WholeAmount(const Stat& amountStat) {
    return Utilities::RoundTo<std::int64_t>(amountStat.GetCalculatedBaseValue());
}

} // namespace

void LootItemType::Describe(Fields& fields) {
    fields.Required(NAMED(item));
}

void LootItemType::PayOnDeath(Unit& unit, const Stat& amountStat, Payout pay) {
    if (!dynamic_cast<Enemy*>(&unit)) return;
    unit.onDie.Connect(
        [&unit, &amountStat, pay = std::move(pay)] { pay(unit.attackTo->Position(), WholeAmount(amountStat)); });
}

void LootItemType::PayOnHits(Unit& unit, Stat& amountStat, Payout pay) {
    if (!dynamic_cast<BaseEnemy*>(&unit)) return;
    unit.onBeforeTakeDamage.Connect([&unit, &amountStat, pay = std::move(pay)](float damage) {
        // A hit pays for no more than the health that is left: 40 damage against 25 health pays
        // from a base of 25.
        amountStat.ResetBaseValue(std::min(damage, unit.health.GetCurrentValue()), LEAST_AMOUNT, UNBOUNDED);
        pay(unit.attackTo->Position(), WholeAmount(amountStat));
    });
}

void LootItem::Init(Unit& unit) {
    // The stat is set up first, since the type's hooks keep a reference to it.
    amountStat.Init(LEAST_AMOUNT);
    type->Init(unit, amountStat);
}

} // namespace game
