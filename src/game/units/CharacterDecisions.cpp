// What a character does in each frame: its target, its skills, its attacks and its walk.
#include "game/battle/BattleController.h"
#include "game/core/Utilities.h"
#include "game/units/Character.h"
#include "game/units/skills/CharacterSkill.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponAttackPoint.h"

namespace game {

void Character::Tick() {
    for (Character* companion : assistCharacters) {
        if (!companion || !companion->IsImmovableCharacter()) continue;
        // A companion that cannot walk is carried along at this character's feet.
        companion->GetNode().SetPosition(bottom->Position());
        allies->NoteMoved();
    }
    CheckTarget();
}

void Character::CheckTarget() {
    if (!BATTLE->IsInProgress()) return;
    // Chosen anew in each frame of the battle. Skills are asked before the null test below, so
    // UseSkillCondition can be called without a target.
    SetUnitTarget(enemies->FindNearest(center->Position(), size.GetCurrentValue(), attackBase));
    if (RunSkills()) return;
    if (!unitTarget) return Idle();
    if (Weapon* weapon = WeaponInReach()) {
        // Changes even during a swing, which AttackTarget then leaves running; from then on
        // AttackEvent ignores the events of a swing that is not the current weapon's.
        currentWeapon = weapon;
        return AttackTarget(*weapon);
    }
    IsImmovableCharacter() ? Idle() : MoveToTarget();
}

bool Character::RunSkills() {
    // A skill that is running goes first, and keeps the others waiting.
    const auto running = std::ranges::find_if(skills, [](const CharacterSkill* skill) { return skill->isRunning; });
    // With a skill running the span holds just that one; otherwise it holds them all, in list
    // order.
    for (CharacterSkill* skill : running == skills.end() ? std::span(skills) : std::span(running, 1)) {
        if (skill->UseSkillCondition()) skill->RunAnimation();
        if (!skill->isRunning) continue;
        if (skill->IsAnimated()) status = CharacterStatus::UsingSkill;
        // An animated skill holds back attacks and walking, while one without an animation lets
        // CheckTarget go on. Either way the skills after it wait.
        return skill->IsAnimated();
    }
    return false;
}

Weapon* Character::WeaponInReach() const {
    const float distance = glm::distance(center->Position(), unitTarget->center->Position());
    const float targetSize = unitTarget->size.GetCurrentValue();
    Weapon* shortest = nullptr;
    for (Weapon* weapon : weapons) {
        const float range = weapon->attackRange.GetCurrentValue();
        // The target's size extends the reach. At distance 5 from a target of size 1, ranges 3,
        // 4.5 and 6 reach 4, 5.5 and 7, so the weapon of 4.5 is taken. On a tie the earlier one
        // stays.
        if (distance <= range + targetSize && (!shortest || range < shortest->attackRange.GetCurrentValue()))
            shortest = weapon;
    }
    return shortest;
}

void Character::SetUnitTarget(Unit* target) {
    if (unitTarget == target) return;
    unitTarget = target;
    onSetUnitTarget.Emit(target);
}

void Character::AttackTarget(const Weapon& weapon) {
    if (stunnedEffect.IsRunning() || !unitTarget || isAttacking) return;
    status = CharacterStatus::AttackTarget;
    isAttacking = true;
    StopMovement(true);
    SetDestinationTarget(nullptr);
    // Played once, as its end is what frees the next attack in AttackCompleteEvent. An attack
    // speed of 2 halves the time of the swing, and its blows come sooner to match.
    SetAnimationNamed(0, weapon.attackAnimationName, false).timeScale = weapon.attackSpeed.GetCurrentValue();
    RotateToTarget();
}

void Character::MoveToTarget() {
    if (stunnedEffect.IsRunning() || rootedEffect.IsRunning() || !unitTarget) return;
    status = CharacterStatus::MoveToTarget;
    StopMovement(false);
    SetDestinationTarget(unitTarget);
    // Running replaces the swing on track 0, so the flag is cleared here and not left to
    // AttackCompleteEvent; otherwise AttackTarget could keep refusing.
    isAttacking = false;
    PlayLoop<"run">();
    RotateToTarget();
}

void Character::Idle() {
    if (stunnedEffect.IsRunning()) return;
    status = CharacterStatus::Idle;
    StopAllActions();
    PlayLoop<"idle">();
}

void Character::StandAtEase() {
    SetAnimation<"idle">(0, true);
    StopMovement(true);
}

void Character::AttackEvent(const TrackEntry& trackEntry, const std::string& event) {
    constexpr std::string_view PREFIX = "OnAttack";
    if (trackEntry.Name() != currentWeapon->attackAnimationName || !event.starts_with(PREFIX)) return;
    // The digits after the prefix pick the attack point, counted from 0: OnAttack2 asks for the
    // third. A bare OnAttack leaves nothing to parse and is logged.
    const auto index = Utilities::TryParse<int>(std::string_view(event).substr(PREFIX.size()));
    if (!index) return LogError("The animation event {} does not end in the index of an attack point", event);
    if (!unitTarget || unitTarget->isDeath || *index < 0 || *index >= std::ssize(currentWeapon->attackPoints)) return;
    if (WeaponAttackPoint* point = currentWeapon->attackPoints[*index]) point->Attack();
}

void Character::AttackCompleteEvent(const TrackEntry& trackEntry) {
    // Of any weapon: another may have become the current one during the swing.
    const auto swings = [&](const Weapon* weapon) { return weapon->attackAnimationName == trackEntry.Name(); };
    if (std::ranges::none_of(weapons, swings)) return;
    isAttacking = false;
    // CheckTarget picks again in its next run, so onSetUnitTarget fires with null and then with
    // the enemy, even if it is the same one.
    SetUnitTarget(nullptr);
}

void Character::FaceTarget(bool baseIsLeft) {
    if (!unitTarget) return;
    GetNode().mirrored = unitTarget->IsBase() ? baseIsLeft : unitTarget->bottom->Position().x < bottom->Position().x;
}

void Character::StopMovement(bool isStopped) {
    if (!pathFollower) return;
    if (isStopped) pathFollower->Teleport(bottom->Position());
    pathFollower->isStopped = isStopped;
}

void Character::SetDestinationTarget(const Unit* target) {
    if (destinationSetter) destinationSetter->target = target ? &target->bottom->GetNode() : nullptr;
}

void Character::StopAllActions() {
    StopMovement(true);
    SetDestinationTarget(nullptr);
    SetUnitTarget(nullptr);
    isAttacking = false;
}

} // namespace game
