/// A running battle: its status, its map and bases, the live units of each side, the food and the enemy waves.
#pragma once

#include "game/core/Singleton.h"

namespace game {

class BaseAlly;
class BaseEnemy;
class Map;
class Unit;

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
    std::vector<Unit*> allies; ///< Units add and remove themselves.
    std::vector<Unit*> enemies;
};

} // namespace game
