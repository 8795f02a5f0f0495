/// The cards that one tap plays on every enemy.
#pragma once

#include "game/cards/SkillCard.h"
#include "game/skills/Zones.h"

namespace game {

class SkillCardOnEnemies : public SkillCard {
public:
    bool CanUseSkillCard(const Units& allies, const Units& enemies, const Buttons& buttons) const override;
    void UseSkillCard(const Units& allies, const Units& enemies, const Buttons& buttons) override;

private:
    virtual void Affect(Character& enemy) = 0;
};

/// Its value is the damage of each second, in percent of the reference damage.
class SkillCardBurn : public SkillCardOnEnemies {
public:
    void Describe(Fields& fields) override;
    std::string GetEffectLocalizedText() const override;

private:
    float EffectDuration() const { return ByStar(effectDurations); }
    void Affect(Character& enemy) override;

    PerStar<float> effectDurations; ///< Seconds.
    float damageTaken = 0;          ///< Points while it burns, from four stars.
    Template<BurnBlastZone> burnBlastZoneTemplate;
    Template<Vfx> burnVfxTemplate;
};

/// Its value is the seconds of the stun.
class SkillCardFreeze : public SkillCardOnEnemies {
public:
    void Describe(Fields& fields) override;
    std::string GetEffectLocalizedText() const override { return EffectText({{"x", ValueString()}}); }

private:
    void Affect(Character& enemy) override;

    float shatterShare = 0;  ///< Of the current health, taken at once from two stars.
    float thawMoveSpeed = 0; ///< Percent when the stun ends, from three stars,
    float thawSeconds = 0;   ///< for this long.
    float damageTaken = 0;   ///< Points while it is stunned, from four stars.
    Template<Vfx> freezeVfxTemplate;
};

/// Its value is the seconds of the root.
class SkillCardWeb : public SkillCardOnEnemies {
public:
    void Describe(Fields& fields) override;
    std::string GetEffectLocalizedText() const override { return EffectText({{"x", ValueString(ExtraSeconds())}}); }

private:
    float ExtraSeconds() const { return ByStar(extraSeconds); }
    void Affect(Character& enemy) override;

    PerStar<float> extraSeconds;
    float attackSpeed = 0; ///< Percent, from two stars.
    float damageTaken = 0; ///< Points, from four stars.
    Template<Vfx> webVfxTemplate;
};

} // namespace game
