/// The cards that are dropped on one of the player's fighters, the host.
#pragma once

#include "game/cards/SkillCard.h"
#include "game/skills/Zones.h"
#include "game/weapons/OnAttackHitEffect.h"

namespace game {

class Ally;

class SkillCardOnHost : public SkillCard {
public:
    bool CanUseSkillCard(const Units& allies, const Units& enemies, const Buttons& buttons) const override;
    bool DragCondition(const Units& allies, const Units&, Vec2 point) const override {
        return HostUnder(allies, point);
    }
    /// Marks the host that a drop would choose.
    void OnDrag(const Units& allies, const Units& enemies, Vec2 point) override;
    void OnMouseUp(const Units& allies, const Units& enemies, Vec2 point) override;
    void UseSkillCard(const Units& allies, const Units& enemies, const Buttons& buttons, Vec2 point) override;

private:
    virtual bool IsEligible(const Ally&) const { return true; }
    virtual void Affect(Ally& host) = 0;
    /// Of those whose body holds the point, the one whose centre is nearest.
    Ally* HostUnder(const Units& allies, Vec2 point) const;
};

/// Gives a melee host a demon. Its value is the demon's damage in percent of the host's.
class SkillCardDemonAura : public SkillCardOnHost {
public:
    static constexpr const char* EFFECT_ID = "Skill_Card_Demon_Aura";

    void Describe(Fields& fields) override;
    Template<PreviewSkillCardObject> PreviewSkillCardObjectTemplate() const override {
        return previewSkillCardObjectTemplates.at(Star());
    }
    std::string GetEffectLocalizedText() const override;

    float DamagePercent() const { return Value(); }

    float eruptionStunSeconds = 0; ///< Of the enemies that the demon's first splash reaches, from four stars.
    float fireZoneSeconds = 0;     ///< How long the ground that it sets on fire burns,
    float fireDamageShare = 0;     ///< taking this share of the card's damage from each enemy inside every second.

private:
    float EffectDuration() const { return ByStar(effectDurations); }
    float DamageAdjustment() const { return ByStar(damageAdjustments); }
    bool IsEligible(const Ally& ally) const override;
    void Affect(Ally& host) override;
    void DemonAllyOnAttackEffect(Weapon* weaponAttack, Unit* unitTarget);

    PerStar<float> effectDurations;   ///< Seconds that the demon lives.
    PerStar<float> damageAdjustments; ///< Points taken off the host's damage taken meanwhile.
    PerStar<float> attackRanges;      ///< Of each demon weapon.
    float attackSpeedFactor = 1;      ///< Times the demon's own, from two stars,
    float slowMoveSpeed = 0;          ///< when each of its blows slows the target by this percent
    float slowSeconds = 0;            ///< for this long.
    std::vector<Template<PreviewSkillCardObject>> previewSkillCardObjectTemplates; ///< By star.
    Template<Ally> demonAllyTemplate;
};

class DemonAuraFireZone : public TrackedZone {
public:
    void Describe(Fields& fields) override;
    void Init();

private:
    RoutineHandle OnColliderEnter(Character& enemy) override;

    SkillCardDemonAura* skillCardDemonAura = nullptr;
    Template<Vfx> burnVfxTemplate;
};

/// The demon's blow: from three stars it splashes, and from four its first one stuns and sets the ground on fire.
class OnAttackHitEffectDemonAura : public OnAttackHitSplash {
public:
    void Describe(Fields& fields) override;
    void Init(Weapon* weapon, HitTarget target) override;
    void Active() override;

private:
    bool activeStar4Effect = false;
    SkillCardDemonAura* skillCard = nullptr;
    Handle<Node> demonAuraFireZoneSpawnTransform;
    Handle<Collider> attackCollider2d;
    Template<Vfx> stunVfxTemplate;
    Template<DemonAuraFireZone> demonAuraFireZoneTemplate;
};

/// Makes any ally a giant. Its value is the seconds that this lasts.
class SkillCardGigantificationRay : public SkillCardOnHost {
public:
    void Describe(Fields& fields) override;
    Template<PreviewSkillCardObject> PreviewSkillCardObjectTemplate() const override {
        return previewSkillCardObjectTemplate;
    }
    std::string GetEffectLocalizedText() const override;

private:
    void Affect(Ally& host) override;
    void SetSplashing(Ally& host, bool splashing);
    void OnAttackHit(Weapon* weaponAttack, Unit* unitTarget);

    // Percent of the host's stats, and points of its damage taken; the text quotes those of the current star.
    PerStar<float> growths, healthBonuses, moveSpeeds, attackSpeeds, damageTaken, weaponDamages;
    float immunitySeconds = 0; ///< Against stun and root, from one star.
    // From three stars: the enemies this near a target take this share of each blow, and a blow stuns its target
    // for `stunSeconds` with `stunChance` chances in 99.
    float splashRadius = 0, splashShare = 0, stunChance = 0, stunSeconds = 0;
    Template<PreviewSkillCardObject> previewSkillCardObjectTemplate;
    Template<Vfx> rayVfxTemplate, stunVfxTemplate, star3HitVfxTemplate;
};

} // namespace game
