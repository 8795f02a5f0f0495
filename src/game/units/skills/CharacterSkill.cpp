/*
 * Takes a skill from ready to running and back. RunAnimation clears `isReady` and either starts
 * the animation, whose event then calls UseSkill, or calls UseSkill at once. The periodic kind
 * becomes ready again through a countdown, the mana kind through hits by its owner's weapons. Init
 * connects a skill to its owner, and ResetToDefault undoes that while the owner is still known.
 */
#include "game/units/skills/CharacterSkill.h"

#include "game/weapons/WeaponAttackPoint.h"

namespace game {

void CharacterSkill::Describe(Fields& fields) {
    fields.Within(0, LONGEST_SECONDS).Optional(NAMED(delayDuration));
    fields.Optional(NAMED(animationName, animationEventName));
}

void CharacterSkill::Init(Character& owner) {
    characterUseSkill = owner;
    isReady = true;
    if (IsAnimated()) owner.skeletonAnimation->onEvent.Connect(this, &CharacterSkill::UseSkillEvent);
}

void CharacterSkill::ResetToDefault() {
    if (characterUseSkill) characterUseSkill->skeletonAnimation->onEvent.Disconnect(this);
    characterUseSkill = nullptr;
    isReady = isRunning = false;
}

void CharacterSkill::RunAnimation() {
    isReady = false;
    isRunning = true;
    if (IsAnimated())
        characterUseSkill->SetAnimationNamed(0, animationName, false);
    else
        UseSkill();
    // `isRunning` ends by this delay alone, whether or not the animation has reached its event.
    After(delayDuration, [this] { isRunning = false; });
}

void CharacterSkill::UseSkillEvent(const TrackEntry& trackEntry, const std::string& event) {
    // The animation is compared as well, since another one may have an event of the same name.
    if (trackEntry.Name() == animationName && event == animationEventName) UseSkill();
}

void PeriodicTriggerCharacterSkill::Describe(Fields& fields) {
    CharacterSkill::Describe(fields);
    fields.Within(0, LONGEST_SECONDS).Required(NAMED(cooldownTime));
}

void PeriodicTriggerCharacterSkill::Init(Character& owner) {
    CharacterSkill::Init(owner);
    cooldownTime.Init();
}

void PeriodicTriggerCharacterSkill::ResetToDefault() {
    CharacterSkill::ResetToDefault();
    // A countdown left running would make the skill ready again after it has lost its owner.
    countDownTimeRoutine.Stop();
}

void PeriodicTriggerCharacterSkill::RunAnimation() {
    CharacterSkill::RunAnimation();
    StartCountDownTime();
}

void PeriodicTriggerCharacterSkill::StartCountDownTime() {
    // The last countdown used up the current value, so it is filled again before the next one
    // starts.
    cooldownTime.Init();
    countDownTimeRoutine.Stop();
    countDownTimeRoutine = StartRoutine(CountDownTime());
}

Routine PeriodicTriggerCharacterSkill::CountDownTime() {
    while (cooldownTime.GetCurrentValue() > 0) {
        // Steps of at most a second, so that the time left can be followed and a change to it
        // counts from the next step: 2.5 is waited out as 1, 1 and 0.5.
        const float step = std::min(cooldownTime.GetCurrentValue(), 1.0f);
        co_await Wait(step);
        cooldownTime.ReduceCurrentValue(step, 0, UNBOUNDED);
    }
    isReady = true;
}

void UseManaCharacterSkill::Describe(Fields& fields) {
    CharacterSkill::Describe(fields);
    fields.AtLeast(0).Required(NAMED(mana, manaPerAttack));
}

void UseManaCharacterSkill::Init(Character& owner) {
    CharacterSkill::Init(owner);
    EmptyMana();
    for (const Weapon* weapon : owner.weapons)
        for (WeaponAttackPoint* point : weapon->attackPoints)
            point->onAttackHit.Connect(this, &UseManaCharacterSkill::OnAttackHit);
}

void UseManaCharacterSkill::ResetToDefault() {
    // The weapons are reached through the owner, which the base class forgets, so the
    // disconnecting comes first.
    if (characterUseSkill)
        for (const Weapon* weapon : characterUseSkill->weapons)
            for (WeaponAttackPoint* point : weapon->attackPoints) point->onAttackHit.Disconnect(this);
    CharacterSkill::ResetToDefault();
    EmptyMana();
}

void UseManaCharacterSkill::EmptyMana() {
    mana.Init();
    // Init leaves the stat with its starting amount, which is taken away here so that gathering
    // begins at 0.
    mana.ReduceCurrentValue(mana.GetCurrentValue(), 0, UNBOUNDED);
    manaPerAttack.Init();
}

void UseManaCharacterSkill::OnAttackHit(Weapon* weapon, Unit*) {
    // Hits that land while the skill is ready add no mana.
    if (isReady || !weapon) return; // No weapon: the projectile is from an earlier life.
    const float charge = manaPerAttack.GetCalculatedBaseValue();
    mana.IncreaseCurrentValue(charge, 0, UNBOUNDED);
    isReady = mana.GetCurrentValue() >= charge;
}

} // namespace game
