/*
 * Places a pooled copy on a struck unit, shows the impact, sets off its on-hit effects after a
 * tiny delay and later returns the copy to the pool. Spawn runs on the template and hands over to
 * Apply on the copy, which starts both timers.
 */
#include "game/weapons/MagicStaffEffectApplier.h"

#include "game/battle/BattleController.h"
#include "game/units/Unit.h"

namespace game {
namespace {

constexpr float EFFECT_DELAY = 0.0001f;

} // namespace

void MagicStaffEffectApplier::Describe(Fields& fields) {
    fields.Required(NAMED(targetUnitPointId));
    fields.Within(0, LONGEST_SECONDS).Required(NAMED(destroyDelayTime));
    impact.Describe(fields);
}

MagicStaffEffectApplier& MagicStaffEffectApplier::Spawn(Weapon& weapon, Unit& target) const {
    MagicStaffEffectApplier& copy = pool::Spawn(*this, *BATTLE->vfxsTransform);
    copy.Apply(weapon, target);
    return copy;
}

void MagicStaffEffectApplier::Apply(Weapon& weapon, Unit& target) {
    weaponAttack = weapon;
    unitTarget = &target;
    // A target without this point leaves the copy where the pool put it.
    if (const UnitPoint* point = target.FindPoint(targetUnitPointId)) GetNode().SetPosition(point->Position());
    DelayDestroy();
    impact.Show(target);
    After(EFFECT_DELAY, [this] { ActivateEffects(); });
}

void MagicStaffEffectApplier::ActivateEffects() {
    for (OnAttackHitEffect* effect : impact.hitEffects) {
        effect->Init(weaponAttack, unitTarget);
        effect->Active();
    }
}

Routine MagicStaffEffectApplier::WaitAndDestroy() {
    co_await Wait(destroyDelayTime);
    // The effects must let go of the wielder and weapon before the copy is pooled, or their
    // listeners would outlive its use.
    impact.ResetEffects();
    pool::Despawn(GetNode());
}

} // namespace game
