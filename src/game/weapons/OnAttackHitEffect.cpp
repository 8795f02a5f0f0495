/*
 * Binds on-hit effects to a weapon and a target, and deals splash damage around that target. Init
 * connects an effect to its wielder's signals, Active does its work, and ResetToDefault
 * disconnects it, so a carrier must call them in that order. Impact passes these calls on to the
 * effects it carries and shows the hit itself.
 */
#include "game/weapons/OnAttackHitEffect.h"

#include "game/core/AudioController.h"
#include "game/units/Character.h"

namespace game {

HitTarget::HitTarget(Unit* target) : unit(target), isCharacter(target && !target->IsBase()) {}

void OnAttackHitEffect::Init(Weapon* weapon, HitTarget target) {
    // Must come before weaponAttack is replaced: the former wielder is found through it, and its
    // listeners would otherwise remain.
    Unbind();
    weaponAttack = weapon;
    unitTarget = target;
    if (Character* wielder = CharacterAttack())
        wielder->onSetUnitTarget.Connect(this, [this](Unit* next) { unitTarget = next; });
}

void OnAttackHitEffect::KeepTarget() {
    // Only the target listener goes; a splash still follows changes of the weapon's damage.
    if (Character* wielder = CharacterAttack()) wielder->onSetUnitTarget.Disconnect(this);
}

void OnAttackHitEffect::ResetToDefault() {
    Unbind();
}

void OnAttackHitEffect::Unbind() {
    // A wielder that has died has dropped its listeners itself.
    if (Character* wielder = CharacterAttack()) {
        // Both listeners go while weaponAttack is still set, since the wielder and the damage stat
        // are reached through it.
        wielder->onSetUnitTarget.Disconnect(this);
        weaponAttack->damage.onCurrentValueChange.Disconnect(this);
    }
    weaponAttack = nullptr;
    unitTarget = nullptr;
}

void OnAttackHitSplash::Describe(Fields& fields) {
    fields.AtLeast(0).Required(NAMED(damagePercent));
    fields.Optional(NAMED(hitVfxTemplate));
}

void OnAttackHitSplash::Init(Weapon* weapon, HitTarget target) {
    OnAttackHitEffect::Init(weapon, target);
    if (!CharacterAttack()) return;
    SetTotalDamage(weapon);
    weapon->damage.onCurrentValueChange.Connect(this, [this] { SetTotalDamage(weaponAttack); });
}

void OnAttackHitSplash::SetTotalDamage(const Weapon* weapon) {
    if (!weapon) return;
    const DamageInfor roll = weapon->GetTotalDamage();
    // With damagePercent 50, a roll of 30 splashes 15 and stays critical if the roll was.
    totalDamage = {damagePercent * roll.amount / 100, roll.isCritical};
}

void OnAttackHitSplash::Splash(const Collider& area, const std::function<void(Character&)>& afterHit) const {
    // Tests what the target was, not whether it still lives, so a blow that kills a character
    // still splashes.
    if (!unitTarget.isCharacter) return;
    for (Character* enemy : Enemies().CharactersTouching(area)) {
        // The struck unit is left out because the blow's own damage is dealt to it separately.
        if (enemy->isDeath || enemy == UnitTarget()) continue;
        enemy->TakeDamage(totalDamage.amount, totalDamage.isCritical);
        enemy->SpawnVfx(hitVfxTemplate);
        if (afterHit) afterHit(*enemy);
    }
}

void OnAttackHitAoe::Describe(Fields& fields) {
    OnAttackHitSplash::Describe(fields);
    fields.Required(NAMED(aoeCollider2d));
}

void Impact::Show(const Unit& target) const {
    target.SpawnVfx(hitVfxTemplate);
    AUDIO->PlaySfx(hitSfx);
}

void Impact::InitEffects(Weapon* weapon, const HitTarget& target) const {
    for (OnAttackHitEffect* effect : hitEffects) effect->Init(weapon, target);
}

void Impact::ResetEffects() const {
    for (OnAttackHitEffect* effect : hitEffects) effect->ResetToDefault();
}

} // namespace game
