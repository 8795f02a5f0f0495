/// What an enemy or the enemy's base pays out.
#pragma once

#include "game/stats/Stat.h"

namespace game {

class Item;
class Unit;

/// A kind of loot: it hooks its payout onto each unit that carries it.
class LootItemType : public Asset {
public:
    void Describe(Fields& fields) override;

    /// On every spawn. The stat is the unit's own, so hooks on the unit's signals may keep a reference to both.
    virtual void Init(Unit& /*unit*/, Stat& /*amountStat*/) {}

    Item* item = nullptr;

protected:
    using Payout = std::function<void(Vec2 startPos, std::int64_t amount)>;

    /// If the unit is an Enemy, its death pays the amount.
    static void PayOnDeath(Unit& unit, const Stat& amountStat, Payout pay);
    /// If the unit is a BaseEnemy, each hit pays for the health that it takes, through the amount's modifiers.
    static void PayOnHits(Unit& unit, Stat& amountStat, Payout pay);
};

struct LootItem {
    void Describe(Fields& fields) {
        fields.AtLeast(0).Required(NAMED(amountStat));
        fields.Required(NAMED(type));
    }

    void Init(Unit& unit);
    void Reset() { amountStat.Reset(); }

    Stat amountStat;
    LootItemType* type = nullptr;
};

} // namespace game
