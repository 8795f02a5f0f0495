// A character's life: its data, its start and its end.
#include "game/units/Character.h"

#include "game/units/CharacterSelected.h"
#include "game/units/skills/CharacterSkill.h"
#include "game/weapons/Weapon.h"

namespace game {
namespace {

// Init subscribes to this list and ResetWhenDie unsubscribes from it, so an event added here is
// covered at both ends.
constexpr std::array SPEED_EVENTS{"OnChangeSpeedScale", "OnCounterTimeX2SpeedStart", "OnCounterTimeX2SpeedEnd"};

} // namespace

void Character::Describe(Fields& fields) {
    Unit::Describe(fields);
    fields.Required(NAMED(icon, skeletonAnimation, weapons, isSelectedTemplate));
    fields.Free().Required(NAMED(id));
    fields.Within(0, LAYOUT_REACH).Required(NAMED(moveSpeed));
    fields.Within(0, 100).Optional(NAMED(criticalRate, dodgeRate, lifeSteal));
    fields.AtLeast(0).Optional(NAMED(criticalDamage));
    fields.Within(0, LAYOUT_REACH).Optional(NAMED(width));
    fields.Optional(NAMED(attackBase, attackType));
    fields.Within(0, LAYOUT_REACH).Optional(NAMED(figureSpread));
    fields.Optional(NAMED(skills, bloodVfxTemplate, dieVfxTemplate));
    // The checks below follow the handles in weapons and skills, so they run only while binding.
    // Later code leans on them: Init takes weapons.front(), and attacks are played by the names
    // required here.
    if (!fields.IsBinding()) return;
    fields.Check(!weapons.empty(), "weapons", "needs at least one");
    for (const Weapon* weapon : weapons) skeletonAnimation.Require(fields, weapon->attackAnimationName);
    for (const CharacterSkill* skill : skills)
        if (skill->IsAnimated()) skeletonAnimation.Require(fields, skill->animationName);
}

void Character::Boot() {
    // Either may be absent, which makes the character immovable; the movement methods test for it.
    pathFollower = GetComponent<PathFollower>();
    destinationSetter = GetComponent<DestinationSetter>();
    looks = {skeletonAnimation->GetNode(), healthBar->GetNode()};
}

void Character::Init() {
    Unit::Init();
    currentWeapon = weapons.front();
    SetUpSpeedAbility();
    for (const char* event : SPEED_EVENTS) EventBus::StartListening(event, this, &Character::SetUpSpeedAbility);
    moveSpeed.onCurrentValueChange.Connect(this, &Character::SetUpMoveSpeedAbility);
    skeletonAnimation->onEvent.Connect(this, &Character::AttackEvent);
    skeletonAnimation->onComplete.Connect(this, &Character::AttackCompleteEvent);
}

void Character::ResetWhenInit() {
    Unit::ResetWhenInit();
    status = CharacterStatus::Idle;
    StopAllActions();
}

void Character::InitStats() {
    Unit::InitStats();
    moveSpeed.Init(MIN_MOVE_SPEED);
    criticalRate.Init(0, MAX_CRITICAL_RATE);
    criticalDamage.Init(MIN_CRITICAL_DAMAGE);
    // Tighter than what Describe accepts: data may give a dodge rate of 100 percent, but the stat
    // is bounded to 55.
    dodgeRate.Init(0, MAX_DODGE_RATE);
    lifeSteal.Init();
}

void Character::TakeSide(UnitList& own, UnitList& opposing) {
    // Tick and CheckTarget go through these two pointers, so a subclass's Init must call this
    // before the character's first frame in battle.
    allies = &own;
    enemies = &opposing;
    JoinSide(own);
    SpreadFigure(own.Joined());
}

void Character::InitSkillsAndWeapons() {
    for (CharacterSkill* skill : skills) skill->Init(*this);
    for (Weapon* weapon : weapons) weapon->Init(*this);
}

void Character::SetUpSpeedAbility() {
    SetUpMoveSpeedAbility();
    skeletonAnimation->timeScale = 1;
}

void Character::SetUpMoveSpeedAbility() {
    if (pathFollower) pathFollower->maxSpeed = moveSpeed.GetCurrentValue();
}

void Character::SpreadFigure(std::size_t rank) {
    // Steps of the golden ratio, so that those who join one after another, as a wave does, are drawn well apart.
    constexpr double STEP = 0.6180339887498949;
    // Maps a fraction from 0 to 1 onto the band from minus to plus figureSpread. With a spread of
    // 10, rank 1 gives 0.618 and so 2.36, rank 2 gives 0.236 and so -5.28, and rank 3 gives 0.854
    // and so 7.08.
    const float offset = figureSpread * float(2 * std::fmod(double(rank) * STEP, 1.0) - 1);
    // Takes off the offset of the last life while adding the new one, so a reused figure does not
    // drift: from 2 to -5 it moves by -7.
    for (Node* look : looks) look->at.y += offset - figureOffset;
    figureOffset = offset;
}

float Character::MaxWeaponDamage() const {
    float largest = 0;
    for (const Weapon* weapon : weapons) largest = std::max(largest, weapon->damage.Preview());
    return largest;
}

void Character::SpawnSelectedObject() {
    if (!isSelected && IsActive()) isSelected = isSelectedTemplate->Spawn(*this);
}

void Character::DespawnSelectedObject() {
    if (isSelected) isSelected->Despawn();
}

void Character::Die() {
    if (std::exchange(isDeath, true)) return;
    // Listeners hear of the death while the character is still on its side and its stats are not
    // yet reset.
    onDie.Emit();
    LeaveSide();
    healthBar->SetActive(false);
    SpawnVfx(bloodVfxTemplate);
    SpawnVfx(dieVfxTemplate);
    ResetWhenDie();
    pool::Despawn(GetNode());
}

void Character::EndBattle(bool won) {
    if (isDeath) return; // The battle ended inside its own death.
    if (won) return StandAtEase();
    // Marks the loser as dead without emitting onDie or playing the death effects, and makes a
    // later Die return at once.
    isDeath = true;
    // If the list were still full, ResetWhenDie would call Die on each companion, with its signal
    // and effects.
    assistCharacters.clear(); // They are on its side, and leave in the same way.
    LeaveSide();
    ResetWhenDie();
    pool::Despawn(GetNode());
}

void Character::ResetWhenDie() {
    Unit::ResetWhenDie();
    for (const char* event : SPEED_EVENTS) EventBus::StopListening(event, this, &Character::SetUpSpeedAbility);
    skeletonAnimation->onEvent.Disconnect(this);
    skeletonAnimation->onComplete.Disconnect(this);
    for (Stat* stat : {&moveSpeed, &criticalRate, &criticalDamage, &dodgeRate, &lifeSteal}) stat->Reset();
    // Reset ends these without their end callbacks, so nothing that waited for a stun or root to
    // end runs now.
    for (UnitEffect* slot : {&stunnedEffect, &rootedEffect, &crowdControlImmunityEffect}) slot->Reset();
    onSetUnitTarget.Clear();
    for (CharacterSkill* skill : skills) skill->ResetToDefault();
    for (Weapon* weapon : weapons) weapon->ResetToDefault();
    // Taken out first: a companion's death hook removes it from this list.
    for (const Life<Character>& companion : std::exchange(assistCharacters, {}))
        if (companion) companion->Die();
    DespawnSelectedObject();
    flashEffectSequence.Kill();
    skeletonAnimation->flash = 0;
}

} // namespace game
