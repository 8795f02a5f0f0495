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
    float EffectDuration() const { return ByStar({4, 5, 5, 7}); }
    void Affect(Character& enemy) override;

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

    Template<Vfx> freezeVfxTemplate;
};

/// Its value is the seconds of the root.
class SkillCardWeb : public SkillCardOnEnemies {
public:
    void Describe(Fields& fields) override;
    std::string GetEffectLocalizedText() const override { return EffectText({{"x", ValueString(ExtraSeconds())}}); }

private:
    float ExtraSeconds() const { return ByStar({0, 0, 0, 1}); }
    void Affect(Character& enemy) override;

    Template<Vfx> webVfxTemplate;
};

} // namespace game
