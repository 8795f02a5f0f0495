/// A unit that walks and fights. Each frame it takes the nearest enemy as its target, lets a ready skill start, and
/// else attacks, walks or stands. Its attack animation deals the blows, through its events, and ends the attack.
#pragma once

#include "engine/animation/Puppet.h"
#include "engine/navigation/PathFollower.h"
#include "game/units/Unit.h"

namespace game {

class CharacterSelected;
class CharacterSkill;
class Weapon;

enum class CharacterAttackType { Melee, Ranged };
enum class CharacterStatus { Idle, MoveToTarget, AttackTarget, Stunned, UsingSkill };

constexpr auto EnumNames(CharacterAttackType) {
    return std::array{"Melee", "Ranged"};
}

class Character : public Unit {
public:
    static constexpr float MIN_MOVE_SPEED = 0.033f;
    static constexpr float MAX_CRITICAL_RATE = 100;
    static constexpr float MIN_CRITICAL_DAMAGE = 150;
    static constexpr float MAX_DODGE_RATE = 55;
    /// What code plays on every character, so that every character's rig must have it.
    using Figure = Puppet<"idle", "run", "stun">;

    void Describe(Fields& fields) override;
    void Boot() override;

    void Init() override;
    void Die() override;
    bool IsBase() const override { return false; }
    bool IsImmovableCharacter() const { return !pathFollower || !destinationSetter; }
    /// Of its strongest weapon, without temporary modifiers. It can be asked of a template.
    float MaxWeaponDamage() const;

    void TakeDamage(float damageAmount, bool isCritical) override;
    void ScaleOverTime(const std::string& id, float amount, float duration, ModifierType modifierType) override;
    /// One of the same id, duration and template starts afresh; others run side by side.
    void ApplyStunEffect(const std::string& id, float duration, Template<Vfx> stunVfxTemplate, Callback onStunEnd = {});
    void ApplyRootEffect(const std::string& id, float duration, Template<Vfx> rootVfxTemplate, Callback onRootEnd = {});
    /// Ends stuns and roots, without their callbacks, and refuses new ones meanwhile.
    void ApplyCrowdControlImmunityEffect(const std::string& id, float duration, Template<Vfx> vfxTemplate,
                                         Callback onCrowdControlImmunityEnd = {});

    virtual void CheckTarget();
    virtual void SetUnitTarget(Unit* target);
    void Idle();
    void MoveToTarget();
    void AttackTarget(const Weapon& weapon);
    void StopMovement(bool isStopped);
    void SetDestinationTarget(const Unit* target);
    void StopAllActions();

    /// One of the animations that `skeletonAnimation` lists, which the load has found in the rig.
    template <AnimationName name>
    requires(Figure::LISTS<name>) TrackEntry& SetAnimation(int trackIndex, bool loop) {
        return skeletonAnimation.Play<name>(trackIndex, loop);
    }
    /// An animation that data names, which Describe has passed to Require: a weapon's or a skill's.
    TrackEntry& SetAnimationNamed(int trackIndex, std::string_view animationName, bool loop) {
        return skeletonAnimation.PlayNamed(trackIndex, animationName, loop);
    }
    std::string_view GetPlayingAnimationName(int trackIndex) const {
        return skeletonAnimation->AnimationName(trackIndex);
    }
    bool IsAnimationPlaying(int trackIndex, std::string_view name) const {
        return GetPlayingAnimationName(trackIndex) == name;
    }

    /// The marker of the character that a held card would affect.
    void SpawnSelectedObject();
    void DespawnSelectedObject();

    Sprite icon;
    int id = 0; ///< The role: 0 melee, 1 ranged, 2 heavy.
    /// Many fighters share a role, so a list of them is no list of ids.
    static constexpr bool SHARED_ID = true;
    Stat moveSpeed;
    Stat criticalRate;   ///< Percent of hits.
    Stat criticalDamage; ///< Percent of the plain damage.
    Stat dodgeRate;      ///< Percent of hits.
    Stat lifeSteal;      ///< Percent of the damage rolled.
    bool attackBase = true;
    CharacterAttackType attackType = CharacterAttackType::Melee;
    float width = 1; ///< Of the selection marker, in field units.
    /// Field units: the most by which the figure and its bar are drawn above or below the feet, so that fighters who
    /// walk the same way are not drawn as one. Only the look moves; it is set anew in each life.
    float figureSpread = 0;
    Figure skeletonAnimation;
    std::vector<Handle<Weapon>> weapons;
    std::vector<Handle<CharacterSkill>> skills;
    Template<Vfx> bloodVfxTemplate;
    Template<Vfx> dieVfxTemplate;

    CharacterStatus status = CharacterStatus::Idle;
    bool isAttacking = false;
    Handle<Weapon> currentWeapon;
    UnitEffect stunnedEffect;
    UnitEffect rootedEffect;
    UnitEffect crowdControlImmunityEffect;
    Life<Unit> unitTarget;
    UnitList* allies = nullptr; ///< The battle controller's list of its own side.
    UnitList* enemies = nullptr;
    std::vector<Life<Character>> assistCharacters; ///< Companions, which die with it.
    Signal<Unit*> onSetUnitTarget;

protected:
    void InitStats() override;
    void ResetWhenInit() override;
    void ResetWhenDie() override;
    void TakeDameEffect() override { PlayHitFlash(flashEffectSequence, *skeletonAnimation, skeletonAnimation->flash); }
    virtual void AttackEvent(const TrackEntry& trackEntry, const std::string& event);
    virtual void RotateToTarget() {}

    void TakeSide(UnitList& own, UnitList& opposing);
    void InitSkillsAndWeapons();
    /// Turns to a character by where it stands, and to a base by the side that it is on.
    void FaceTarget(bool baseIsLeft);
    /// The winners stand; the losers go back to the pool without dying.
    void EndBattle(bool won);

private:
    void Tick() override;
    /// Whether a skill takes this frame's turn.
    bool RunSkills();
    /// The one of the shortest range that reaches the target.
    Weapon* WeaponInReach() const;
    void AttackCompleteEvent(const TrackEntry& trackEntry);
    template <AnimationName name>
    void PlayLoop() {
        if (!IsAnimationPlaying(0, name.View())) SetAnimation<name>(0, true);
    }
    void StandAtEase();
    void SetUpSpeedAbility();
    void SetUpMoveSpeedAbility();
    /// By the order in which it joined its side.
    void SpreadFigure(std::size_t rank);

    bool CanBeHindered() const { return !isDeath && !crowdControlImmunityEffect.IsRunning(); }
    void AddHindrance(UnitEffect& slot, const std::string& id, float duration, Template<Vfx> vfxTemplate,
                      Callback onEnd);
    void ResumeMovement();

    Template<CharacterSelected> isSelectedTemplate;
    Life<CharacterSelected> isSelected;
    Handle<PathFollower> pathFollower;
    Handle<DestinationSetter> destinationSetter;
    Tween flashEffectSequence;
    std::array<Handle<Node>, 2> looks; ///< The figure and its own bar, which a boss may swap for another.
    float figureOffset = 0;            ///< Of this life, from where the template draws them.
};

} // namespace game
