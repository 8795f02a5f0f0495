// What can be done to a character: damage, growth, stuns, roots and immunity.
#include "game/battle/BattleController.h"
#include "game/ui/UIController.h"
#include "game/units/Character.h"
#include "game/units/skills/CharacterSkill.h"
#include "game/weapons/Weapon.h"

namespace game {
namespace {

constexpr float COUNTER_INTERVAL = 1;

} // namespace

void Character::TakeDamage(float damageAmount, bool isCritical) {
    if (!CanBeHurt()) return;
    // The dodge is rolled first, so a dodged critical hit shows only the dodge text. Here
    // isCritical decides the text alone; the damage is applied as it was passed in.
    if (RollPercent(dodgeRate)) return UIC->ShowFloatingText(attackTo->GetNode(), *UIC->dodgeFloatingTextTemplate);
    if (isCritical) UIC->ShowFloatingText(attackTo->GetNode(), *UIC->critFloatingTextTemplate);
    SufferDamage(damageAmount);
}

void Character::ScaleOverTime(const std::string& effectId, float amount, float duration, ModifierType modifierType) {
    Unit::ScaleOverTime(effectId, amount, duration, modifierType);
    // Reach takes the same modifier, under the same id and for the same time, as the unit itself.
    for (Weapon* weapon : weapons)
        AddStatTemporaryModifier(weapon->attackRange, effectId, amount, duration, 0, UNBOUNDED, false, modifierType);
}

void Character::ApplyStunEffect(const std::string& effectId, float duration, Template<Vfx> stunVfxTemplate,
                                Callback onStunEnd) {
    if (!CanBeHindered()) return;
    status = CharacterStatus::Stunned;
    StopAllActions();
    // Left marked as running, such a skill would go on holding the turn in RunSkills. Skills
    // without an animation run on through the stun.
    for (CharacterSkill* skill : skills)
        if (skill->IsAnimated()) skill->isRunning = false;
    SetAnimation<"stun">(0, false);
    AddHindrance(stunnedEffect, effectId, duration, stunVfxTemplate, std::move(onStunEnd));
}

void Character::ApplyRootEffect(const std::string& effectId, float duration, Template<Vfx> rootVfxTemplate,
                                Callback onRootEnd) {
    if (!CanBeHindered()) return;
    // A root stops only the walk: the target and a swing in progress stay, and AttackTarget does
    // not test for roots.
    StopMovement(true);
    if (IsAnimationPlaying(0, "run")) SetAnimation<"idle">(0, true);
    AddHindrance(rootedEffect, effectId, duration, rootVfxTemplate, std::move(onRootEnd));
}

void Character::ApplyCrowdControlImmunityEffect(const std::string& effectId, float duration, Template<Vfx> vfxTemplate,
                                                Callback onCrowdControlImmunityEnd) {
    if (isDeath) return;
    stunnedEffect.Reset();
    rootedEffect.Reset();
    // The resets run no end callbacks, so movement is resumed by hand. It has to follow both,
    // because ResumeMovement asks whether a root is running.
    ResumeMovement();
    AddEffectCounter(crowdControlImmunityEffect, effectId, COUNTER_INTERVAL, duration, vfxTemplate, true, {},
                     std::move(onCrowdControlImmunityEnd));
}

void Character::AddHindrance(UnitEffect& slot, const std::string& effectId, float duration, Template<Vfx> vfxTemplate,
                             Callback onEnd) {
    AddEffectCounter(slot, effectId, COUNTER_INTERVAL, duration, vfxTemplate, true, {},
                     [this, onEnd = std::move(onEnd)] {
                         // The caller's callback comes first and may kill the character, so
                         // isDeath is tested after it.
                         if (onEnd) onEnd();
                         if (!isDeath) ResumeMovement();
                     });
}

void Character::ResumeMovement() {
    // CheckTarget makes no decisions once the battle is over, so the idle animation has to be
    // started here when a stun ends on a winner.
    if (BATTLE->status == BattleStatus::Win || BATTLE->status == BattleStatus::Lose)
        StandAtEase();
    else if (!rootedEffect.IsRunning()) // A root keeps the destination, so the end of another must not release it.
        StopMovement(false);
}

} // namespace game
