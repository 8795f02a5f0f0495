/// What a magic staff's blow places on its target for a while: a pooled picture that carries the on-hit effects.
#pragma once

#include "game/weapons/OnAttackHitEffect.h"

namespace game {

class MagicStaffEffectApplier : public WeaponAgent {
public:
    void Describe(Fields& fields) override;

    /// Called on the template. The effects act a moment later, after the blow's own damage.
    MagicStaffEffectApplier& Spawn(Weapon& weapon, Unit& target) const;
    /// Resets its effects and returns it to the pool after its delay.
    void DelayDestroy() { StartRoutine(WaitAndDestroy()); }

    Unit* UnitTarget() const { return unitTarget.unit; }

private:
    void Apply(Weapon& weapon, Unit& target);
    void ActivateEffects();
    Routine WaitAndDestroy();

    std::string targetUnitPointId;
    float destroyDelayTime = 0;
    Impact impact;
    HitTarget unitTarget;
};

} // namespace game
