/// A character of the player's side.
#pragma once

#include "game/items/Item.h"
#include "game/units/Character.h"

namespace game {

class Ally : public Character {
public:
    void Describe(Fields& fields) override;

    void Init() override;
    void OnBattleFinish() override;

    Term nameLocalizedString;
    ModifiableValue<std::int64_t> foodToSummon;
    ItemStack price; ///< Of opening it before a battle.

protected:
    void RotateToTarget() override { FaceTarget(false); }
};

} // namespace game
