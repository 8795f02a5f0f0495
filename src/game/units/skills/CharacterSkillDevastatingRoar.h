/// A roar on the way into a fight: it stuns and hurts the enemy characters in its zone, and spurs its owner on.
#pragma once

#include "game/units/skills/CharacterSkill.h"

namespace game {

class CharacterSkillDevastatingRoar : public PeriodicTriggerCharacterSkill {
public:
    void Describe(Fields& fields) override;

    bool UseSkillCondition() const override;
    void RunAnimation() override;
    void UseSkill() override;

private:
    float damagePercent = 0; ///< Of the owner's strongest weapon.
    float stunDuration = 0;  ///< Seconds.
    float spurPercent = 0;   ///< Added to the damage and the attack speed of each of the owner's weapons,
    float spurDuration = 0;  ///< for this many seconds.
    Handle<Collider> zoneCollider;
    Template<Vfx> useSkillVfxTemplate;
    Template<Vfx> stunVfxTemplate;
    Clip useSkillSfx;
};

} // namespace game
