/// The campaign: timelines of ages. An age is at once a step of the player's evolution and a battle.
#pragma once

#include "game/campaign/EnemyWave.h"
#include "game/core/Pref.h"
#include "game/items/Item.h"

namespace game {

class Ally;
class BaseAlly;
class BaseEnemy;
class BattleChest;
class Enemy;
class Map;

class Age : public Asset {
public:
    void Describe(Fields& fields) override;

    int timelineId = 0;
    int id = 0;             ///< Its index in the timeline, and its battle's number.
    ItemStack costToEvolve; ///< Paid to reach this age.
    std::vector<ItemStack> rewards;
    std::vector<BattleChest*> battleChests;
    Term ageNameLocalizedString;
    Term ageInformationLocalizedString;
    Sprite icon;
    Template<Map> map;
    Template<BaseAlly> baseAllyUnit;
    Template<BaseEnemy> baseEnemyUnit;
    std::vector<Template<Ally>> allies;
    std::vector<Template<Enemy>> enemies; ///< Waves name them by index.
};

struct EnemyWaveOfAge {
    std::vector<EnemyWave> waves;
};

struct EnemyWaveOfTimeline {
    std::vector<EnemyWaveOfAge> ages;
};

class Timeline : public Asset {
public:
    void Describe(Fields& fields) override;

    int LastAge() const { return int(ages.size()) - 1; }
    bool Unlocked() const { return UnlockedFlag().Get(); }
    void SetUnlocked(bool unlocked) const { UnlockedFlag().Set(unlocked); }

    /// Both throw when the document lacks a battle or does not fit the ages' enemies.
    void LoadEnemyWaveData(const Json& document) { enemyWave = LoadCompressedWaves(document); }
    EnemyWaveOfTimeline LoadCompressedWaves(const Json& document) const;

    int id = 0;
    Term timelineName;
    std::vector<Age*> ages;
    EnemyWaveOfTimeline enemyWave;

private:
    Pref<bool> UnlockedFlag() const { return Pref<bool>(fmt::format("Timeline_{}_UnLocked", id), id == 0); }
};

} // namespace game
