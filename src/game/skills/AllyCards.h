/// The cards that one tap plays for the player's own side.
#pragma once

#include "engine/animation/Puppet.h"
#include "game/cards/SkillCard.h"
#include "game/skills/Zones.h"

namespace game {

class Ally;
class HealingPlantSprout;

class SkillCardOnAllies : public SkillCard {
public:
    bool CanUseSkillCard(const Units& allies, const Units& enemies, const Buttons& buttons) const override;
    void UseSkillCard(const Units& allies, const Units& enemies, const Buttons& buttons) override;

private:
    /// The list is not empty.
    virtual void Affect(const std::vector<Ally*>& allies) = 0;
};

/// Its value is the percent of the missing health that is restored.
class SkillCardHeal : public SkillCardOnAllies {
public:
    void Describe(Fields& fields) override;
    std::string GetEffectLocalizedText() const override { return EffectText({{"x", ValueString()}}); }

    /// For `effectDuration`, that share of the maximum health in each.
    RoutineHandle HealOverTime(Character& ally, float share) const;

    float sproutHealShare = 0; ///< Of the maximum health in each tick, for an ally that enters the sprout.

private:
    void Affect(const std::vector<Ally*>& allies) override;

    float effectDuration = 0;    ///< Seconds of the lower damage taken and of each heal over time.
    PerStar<float> damageTaken;  ///< Points.
    float healOverTimeShare = 0; ///< Of the maximum health in each tick, from two stars.
    Template<HealingPlantSprout> sproutTemplate;
    Template<Vfx> healVfxTemplate, healLoopVfxTemplate;
};

class HealingPlantSprout : public TrackedZone {
public:
    void Describe(Fields& fields) override;
    void Init(const SkillCardHeal& card);

private:
    RoutineHandle OnColliderEnter(Character& ally) override {
        return skillCardHeal->HealOverTime(ally, skillCardHeal->sproutHealShare);
    }

    const SkillCardHeal* skillCardHeal = nullptr;
    Puppet<"start", "idle", "end"> skeletonAnimation;
};

/// Sacrifices every ally. Its value is the percent of their food that comes back.
class SkillCardMeatSupply : public SkillCardOnAllies {
public:
    void Describe(Fields& fields) override;
    std::string GetEffectLocalizedText() const override;

private:
    float FoodLimit() const { return ByStar(foodLimits); }
    void Affect(const std::vector<Ally*>& allies) override;

    PerStar<float> foodLimits;
    float bonusFoodChance = 0; ///< In percent, of one more food for each ally, from four stars.
    Template<Ally> figureheadTemplate;
};

/// The two cards that quicken the allies for some seconds.
class SkillCardHaste : public SkillCardOnAllies {
public:
    void Describe(Fields& fields) override;
    std::string GetEffectLocalizedText() const override;

protected:
    float EffectDuration() const { return ByStar(effectDurations); }

private:
    PerStar<float> effectDurations; ///< Seconds.
};

/// Its value is the percent added to the attack speed.
class SkillCardSwing : public SkillCardHaste {
public:
    void Describe(Fields& fields) override;

private:
    void Affect(const std::vector<Ally*>& allies) override;

    float criticalRate = 0;      ///< Points, from two stars.
    float meleeWeaponDamage = 0; ///< Percent for the melee allies, from four stars.
    Template<Vfx> swingVfxTemplate;
};

/// Its value is the percent added to the move speed.
class SkillCardWindAura : public SkillCardHaste {
public:
    void Describe(Fields& fields) override;

private:
    void Affect(const std::vector<Ally*>& allies) override;

    float weaponDamage = 0; ///< Percent, from two stars.
    float damageTaken = 0;  ///< Points, from four stars.
    Template<Vfx> windAuraVfxTemplate;
};

/// Its value is the seconds cut from the other cards' cooldowns.
class SkillCardMysteriousClock : public SkillCard {
public:
    void Describe(Fields& fields) override;
    std::string GetEffectLocalizedText() const override { return EffectText({{"x", ValueString()}}); }
    bool CanUseSkillCard(const Units& allies, const Units& enemies, const Buttons& buttons) const override;
    void UseSkillCard(const Units& allies, const Units& enemies, const Buttons& buttons) override;

private:
    float DrawCut() const;

    PerStar<int> foods;             ///< Given at each use.
    PerStar<float> luckyCutChances; ///< In percent, of adding a lucky cut to a button's.
    PerStar<float> luckyCuts;       ///< Seconds.
    Template<Vfx> clockVfxTemplate; ///< Shown on the player's base.
};

} // namespace game
