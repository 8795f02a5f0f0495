/// What the survival event has of its own: its currencies, loot, phases and lasting upgrades.
#pragma once

#include "game/battle/CampaignRules.h"
#include "game/campaign/EnemyWave.h"
#include "game/items/Resource.h"
#include "game/upgrades/PreBattleUpgrade.h"
#include "game/upgrades/PreBattleUpgradeUi.h"

namespace game {

class SurvivalEventCoin : public Resource {
public:
    SurvivalEventCoin() : Resource("SurvivalEventCoin", ResourceType::SurvivalEventCoin, std::nullopt) {}
};

/// The experience of the running battle. It is never reported and has no counter of its own.
class SurvivalEventExp : public Resource {
public:
    SurvivalEventExp() : Resource("SurvivalEventExp", ResourceType::SurvivalEventExp, std::nullopt) {}

    void Add(std::int64_t amount, Node*, Node*, Callback, const std::string&) override;
    void Spend(std::int64_t amount, Text*, const std::string&) override;
};

class LootSurvivalEventCoin : public LootCoin {
    void SpawnCoinDrop(Vec2 startPos, std::int64_t coinAmount) const override;
};

class LootSurvivalEventExp : public LootItemType {
public:
    void Init(Unit& unit, Stat& amountStat) override;

private:
    void SpawnExpDrop(Vec2 startPos, std::int64_t expAmount) const;
};

struct SurvivalEventEnemyWaveOfPhase {
    void Describe(Fields& fields);
    std::int64_t EnemyCount() const;

    std::vector<EnemyWave> waves;
};

class SurvivalEventEnemyWaves : public Asset {
public:
    void Describe(Fields& fields) override;
    /// Fails the load at a wave whose characterId is no place in a list of `enemies`, which `list` holds.
    void CheckEnemies(std::size_t enemies, const Data& list) const;

    std::vector<SurvivalEventEnemyWaveOfPhase> phases;
};

struct PreBattleUpgradeLevelInfor {
    void Describe(Fields& fields) {
        fields.Free().Required(NAMED(value));
        fields.AtLeast(0).Required(NAMED(costToUpgrade));
    }

    float value = 0;
    std::int64_t costToUpgrade = 0; ///< Of reaching this level.
};

class SurvivalEventPreBattleUpgrade : public PreBattleUpgrade {
public:
    void Describe(Fields& fields) override;
    float Value() const override { return levelInfors[Level()].value; }
    std::int64_t CostToUpgrade() const override;
    int LastLevel() const override { return int(levelInfors.size()) - 1; }

private:
    std::vector<PreBattleUpgradeLevelInfor> levelInfors;
};

class SurvivalEventPreBattleUpgradeUi : public PreBattleUpgradeUi {};

} // namespace game
