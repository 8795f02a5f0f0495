/// Something that a character does by itself when it is ready, and the two ways of becoming ready again.
#pragma once

#include "game/units/Character.h"

namespace game {

class CharacterSkill : public GameComponent {
public:
    void Describe(Fields& fields) override;

    virtual void Init(Character& owner);
    virtual void ResetToDefault();
    /// Asked in each of the owner's decisions.
    virtual bool UseSkillCondition() const { return false; }
    /// Starts it. The effect comes at the animation's event, or at once without one.
    virtual void RunAnimation();
    virtual void UseSkill() {}

    /// While such a skill runs, its owner does nothing else.
    bool IsAnimated() const { return !animationName.empty() && !animationEventName.empty(); }

    // Null or empty without an owner.
    Character* CharacterUseSkill() const { return characterUseSkill; }
    Unit* UnitTarget() const { return characterUseSkill ? characterUseSkill->unitTarget.Get() : nullptr; }
    const UnitList& Allies() const { return characterUseSkill ? *characterUseSkill->allies : UnitList::Empty(); }
    const UnitList& Enemies() const { return characterUseSkill ? *characterUseSkill->enemies : UnitList::Empty(); }

    bool isReady = false;
    bool isRunning = false;
    float delayDuration = 0; ///< Seconds for which a start counts as running.
    std::string animationName;
    std::string animationEventName;

protected:
    Handle<Character> characterUseSkill;

private:
    void UseSkillEvent(const TrackEntry& trackEntry, const std::string& event);
};

/// Ready at the spawn, and again `cooldownTime` seconds after each start.
class PeriodicTriggerCharacterSkill : public CharacterSkill {
public:
    void Describe(Fields& fields) override;

    void Init(Character& owner) override;
    void ResetToDefault() override;
    void RunAnimation() override;
    void StartCountDownTime();

    Stat cooldownTime;

private:
    Routine CountDownTime();

    RoutineHandle countDownTimeRoutine;
};

/// Ready at the spawn, and again once its owner's hits have gathered `manaPerAttack`.
class UseManaCharacterSkill : public CharacterSkill {
public:
    void Describe(Fields& fields) override;

    void Init(Character& owner) override;
    void ResetToDefault() override;

    Stat mana;
    Stat manaPerAttack;

private:
    void EmptyMana();
    void OnAttackHit(Weapon* weapon, Unit* target);
};

} // namespace game
