/// The cards that are dropped on open ground, and what they leave there.
/// The value of each is a damage in percent of the reference damage.
#pragma once

#include "game/cards/SkillCard.h"
#include "game/skills/Zones.h"
#include "game/weapons/OnAttackHitEffect.h"

namespace game {

class Ally;
class MeteoriteBurnZone;
class MeteoriteFallZone;
class PoisonZone;

class SkillCardOnGround : public SkillCard {
public:
    void Describe(Fields& fields) override;
    Template<PreviewSkillCardObject> PreviewSkillCardObjectTemplate() const override {
        return previewSkillCardObjectTemplate;
    }
    bool DragCondition(const Units& allies, const Units& enemies, Vec2 point) const override;
    void UseSkillCard(const Units&, const Units&, const Buttons&, Vec2 point) override { Place(point); }

    float Damage() const;
    /// A copy of a zone's template on the field, at this card's size.
    template <class Zone>
    Zone& Lay(const Template<Zone>& zoneTemplate, Vec2 point) const;

private:
    virtual void Place(Vec2 point) = 0;

    Template<PreviewSkillCardObject> previewSkillCardObjectTemplate;
};

class SkillCardGreenTentacle : public SkillCardOnGround {
public:
    void Describe(Fields& fields) override;
    std::string GetEffectLocalizedText() const override;

private:
    float Lifespan() const { return ByStar(lifespans); }
    void Place(Vec2 point) override;

    PerStar<float> lifespans;          ///< Seconds, between rising and sinking.
    PerStar<float> attackSpeedFactors; ///< Times the template's.
    Template<Ally> greenTentacleTemplate;
};

/// The tentacle's blow, which splashes from two stars.
class OnAttackHitEffectGreenTentacle : public OnAttackHitAoe {
public:
    void Describe(Fields& fields) override;
    void Active() override;

private:
    SkillCardGreenTentacle* skillCard = nullptr;
};

class SkillCardMeteorite : public SkillCardOnGround {
public:
    static constexpr const char* EFFECT_ID = "Skill_Card_Meteorite";

    void Describe(Fields& fields) override;
    std::string GetEffectLocalizedText() const override { return EffectText({{"x", ValueString()}, {"y", "1"}}); }

    float stunSeconds = 0;     ///< Of each enemy hit, from two stars.
    float fireZoneSeconds = 0; ///< How long the fire that it leaves from four stars lies on the ground,
    float fireHealthShare = 0; ///< taking this share of the maximum health of each enemy inside every second.
    Template<MeteoriteBurnZone> meteoriteFireZoneTemplate;
    Template<Vfx> stunVfxTemplate, burnVfxTemplate;

private:
    void Place(Vec2 point) override;

    Template<MeteoriteFallZone> meteoriteFallZoneTemplate;
};

class MeteoriteFallZone : public GameComponent {
public:
    void Describe(Fields& fields) override;
    void Boot() override { capsuleCollider2D->enabled = false; }
    void Init(const SkillCardMeteorite& card);

private:
    void Land();
    void OnColliderEnter(const Collider& collider);

    Handle<TriggerArea> capsuleCollider2D;
    Handle<Node> meteoriteBullet, meteoriteExplosion;
    Clip impactSfx;
    const SkillCardMeteorite* skillCardMeteorite = nullptr;
};

class MeteoriteBurnZone : public TrackedZone {
public:
    void Init(const SkillCardMeteorite& card);

private:
    RoutineHandle OnColliderEnter(Character& enemy) override;

    const SkillCardMeteorite* skillCardMeteorite = nullptr;
};

class SkillCardPoison : public SkillCardOnGround {
public:
    void Describe(Fields& fields) override;
    std::string GetEffectLocalizedText() const override;

    float PercentMovementSpeedReduced() const { return ByStar(movementSpeedReductions); }
    /// It bursts when it dies.
    void SpawnBug(Vec2 position) const;

    float zoneSeconds = 0; ///< How long the poison lies on the ground.
    float damageTaken = 0; ///< Points while inside, from two stars.
    Template<Vfx> poisonVfxTemplate;

private:
    void Place(Vec2 point) override;

    PerStar<float> movementSpeedReductions; ///< Percent while inside.
    Template<PoisonZone> poisonZoneTemplate;
    Template<PoisonBugExplosion> poisonBugExplosion;
    Template<Character> poisonBugTemplate;
};

/// Its slow and its weakening last while the enemy is inside.
class PoisonZone : public TrackedZone {
public:
    void Init(const SkillCardPoison& card);

private:
    RoutineHandle OnColliderEnter(Character& enemy) override;
    void OnColliderExit(Character& enemy) override;

    const SkillCardPoison* skillCardPoison = nullptr;
};

} // namespace game
