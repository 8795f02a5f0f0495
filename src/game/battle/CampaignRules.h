/// The loot and the modifier that depend on the campaign battle being played.
#pragma once

#include "game/loot/LootItem.h"
#include "game/stats/LoopModifiers.h"

namespace game {

/// Coins for an enemy's death, or for each hit on the enemy base by the health it takes away.
class LootCoin : public LootItemType {
public:
    void Init(Unit& unit, Stat& amountStat) override;

protected:
    /// Counts the coins at once; the flying icon is only for show.
    virtual void SpawnCoinDrop(Vec2 startPos, std::int64_t coinAmount) const;
    /// Adds to a battle's counter, whose text follows when the icon lands on it.
    void DropInto(std::int64_t& counter, Text& counterText, Vec2 startPos, std::int64_t coinAmount) const;
};

/// Grows with the battle chosen on the home page.
class BaseEnemyHealthLoopTimelineModifier : public LoopGrowthModifier {
protected:
    int Steps() const override;
};

} // namespace game
