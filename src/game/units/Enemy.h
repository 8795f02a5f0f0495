/// A character of the enemy's side.
#pragma once

#include "game/loot/LootItem.h"
#include "game/units/Character.h"

namespace game {

class Enemy : public Character {
public:
    void Describe(Fields& fields) override;

    void Init() override;
    void OnBattleFinish() override;

    std::vector<LootItem> lootItems;

protected:
    void RotateToTarget() override { FaceTarget(true); }
};

} // namespace game
