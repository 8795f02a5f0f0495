/// A running battle: its status, its map and bases, the live units of each side, the food and the enemy waves.
#pragma once

#include "game/core/Singleton.h"
#include "game/units/UnitList.h"

namespace game {

class BaseAlly;
class BaseEnemy;
class Map;

enum class BattleStatus { None, InProgress, Win, Lose };

class BattleController : public Singleton<BattleController> {
public:
    void Describe(Fields& fields) override;

    bool IsInProgress() const { return status == BattleStatus::InProgress; }

    Handle<Node> mapsTransform;
    Handle<Node> basesTransform;
    Handle<Node> charactersTransform;
    Handle<Node> projectilesTransform;
    Handle<Node> itemsDropTransform;
    Handle<Node> vfxsTransform;

    BattleStatus status = BattleStatus::None;
    Handle<Map> map;
    Handle<BaseAlly> baseAlly;
    Handle<BaseEnemy> baseEnemy;
    UnitList allies;
    UnitList enemies;
};

} // namespace game
