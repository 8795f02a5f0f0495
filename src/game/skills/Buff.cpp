/*
 * Turns each kind of change into a timed modifier, choosing the stat, its limits and how the
 * amount is counted. The stat methods all pass through Change, so what one Buff does shares a
 * single id and duration. ReferenceDamage gives cards a number to scale their damage by.
 */
#include "game/skills/Buff.h"

#include "game/battle/BattleController.h"
#include "game/units/Ally.h"
#include "game/weapons/Weapon.h"

namespace game {

void Buff::MoveSpeed(float percent) const {
    Change(unit.moveSpeed, percent, Character::MIN_MOVE_SPEED, UNBOUNDED, ModifierType::PercentAdd);
}

void Buff::AttackSpeed(float percent) const {
    for (Weapon* weapon : unit.weapons)
        Change(weapon->attackSpeed, percent, Weapon::MIN_ATTACK_SPEED, Weapon::MAX_ATTACK_SPEED,
               ModifierType::PercentAdd);
}

void Buff::WeaponDamage(float percent) const {
    for (Weapon* weapon : unit.weapons) Change(weapon->damage, percent, 0, UNBOUNDED, ModifierType::PercentAdd);
}

void Buff::DamageTaken(float points) const {
    // Flat, unlike the percent changes: 10 adds ten points and -10 takes ten away.
    Change(unit.damageAdjustment, points, Unit::MIN_DAMAGE_ADJUSTMENT, UNBOUNDED, ModifierType::Flat);
}

void Buff::CriticalRate(float points) const {
    Change(unit.criticalRate, points, 0, Character::MAX_CRITICAL_RATE, ModifierType::Flat);
}

void Buff::Show(Template<Vfx> vfxTemplate) const {
    // Without a spawned effect there is nothing to time.
    if (Vfx* vfx = unit.SpawnVfx(vfxTemplate)) vfx->DestroyAfter(duration);
}

void Buff::Change(Stat& stat, float amount, float minValue, float maxValue, ModifierType type) const {
    unit.AddStatTemporaryModifier(stat, id, amount, duration, minValue, maxValue, false, type);
}

float ReferenceDamage() {
    return BATTLE->alliesJoinBattle.empty() ? 0 : BATTLE->alliesJoinBattle.front()->MaxWeaponDamage();
}

} // namespace game
