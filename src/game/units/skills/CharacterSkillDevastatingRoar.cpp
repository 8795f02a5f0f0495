/*
 * Decides when to roar, halts the owner for it and applies the effect. UseSkillCondition only asks
 * whether some enemy character is in the zone; UseSkill gathers them anew when the effect comes,
 * so those struck may differ from those that set it off. The cooldown and the readiness come from
 * the periodic base class.
 */
#include "game/units/skills/CharacterSkillDevastatingRoar.h"

#include "game/core/AudioController.h"
#include "game/weapons/Weapon.h"

namespace game {
namespace {

constexpr const char* EFFECT_ID = "Character_Skill_Devastating_Roar";

} // namespace

void CharacterSkillDevastatingRoar::Describe(Fields& fields) {
    PeriodicTriggerCharacterSkill::Describe(fields);
    fields.AtLeast(0).Required(NAMED(damagePercent));
    fields.Above(-100).Required(NAMED(spurPercent));
    fields.Within(0, LONGEST_SECONDS).Required(NAMED(stunDuration, spurDuration));
    fields.Required(NAMED(zoneCollider));
    fields.Optional(NAMED(useSkillVfxTemplate, stunVfxTemplate, useSkillSfx));
}

bool CharacterSkillDevastatingRoar::UseSkillCondition() const {
    // Tested before the owner is used: ResetToDefault clears `isReady` together with the owner, so
    // a ready skill has one.
    if (!isReady || isRunning) return false;
    const Character& owner = *characterUseSkill;
    // An owner that is stunned or already attacking does not roar, nor does one whose target is
    // missing or a base.
    if (owner.stunnedEffect.IsRunning() || owner.status == CharacterStatus::AttackTarget) return false;
    if (!UnitTarget() || UnitTarget()->IsBase()) return false;
    return owner.enemies->AnyCharacterTouches(*zoneCollider);
}

void CharacterSkillDevastatingRoar::RunAnimation() {
    Character& owner = *characterUseSkill;
    // Without an animation this runs UseSkill to its end before the owner is halted.
    PeriodicTriggerCharacterSkill::RunAnimation();
    owner.StopMovement(true);
    owner.SetDestinationTarget(nullptr);
}

void CharacterSkillDevastatingRoar::UseSkill() {
    Character& owner = *characterUseSkill;
    AUDIO->PlaySfx(useSkillSfx);
    owner.SpawnVfx(useSkillVfxTemplate);
    // The loop walks a separate vector, so an enemy that dies and leaves its list does not disturb
    // it.
    for (Character* enemy : Enemies().CharactersTouching(*zoneCollider)) {
        // The stun comes first, as the blow may kill the enemy.
        enemy->ApplyStunEffect(EFFECT_ID, stunDuration, stunVfxTemplate);
        // A strongest weapon of 80 and a `damagePercent` of 150 deal 80 * 150 / 100 = 120 to each
        // enemy.
        enemy->TakeDamage(owner.MaxWeaponDamage() * damagePercent / 100, false);
    }
    const auto spur = [&](Stat& stat, float minValue, float maxValue) {
        owner.AddStatTemporaryModifier(stat, EFFECT_ID, spurPercent, spurDuration, minValue, maxValue, false,
                                       ModifierType::PercentAdd);
    };
    // Done after the blows, so that the roar's own damage is reckoned without this bonus.
    for (Weapon* weapon : owner.weapons) {
        spur(weapon->damage, 0, UNBOUNDED);
        spur(weapon->attackSpeed, Weapon::MIN_ATTACK_SPEED, Weapon::MAX_ATTACK_SPEED);
    }
}

} // namespace game
