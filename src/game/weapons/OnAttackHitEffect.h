/// What acts when a blow lands, beside the blow's own damage. An attack point, a projectile or an applier carries it.
#pragma once

#include "engine/physics/Collider.h"
#include "game/effects/Vfx.h"
#include "game/weapons/Weapon.h"

namespace game {

/// The target of a blow. What it was is still known when the blow has killed it.
struct HitTarget {
    HitTarget(Unit* target = nullptr);

    Life<Unit> unit;
    bool isCharacter;
};

class OnAttackHitEffect : public WeaponAgent {
public:
    /// From here on its target follows the wielder's. The weapon may be null.
    virtual void Init(Weapon* weapon, HitTarget target);
    /// Stops following the wielder's target: a carrier that flies to its target acts on the one it strikes.
    void KeepTarget();
    virtual void Active() {}
    virtual void ResetToDefault();

    Unit* UnitTarget() const { return unitTarget.unit; }

protected:
    HitTarget unitTarget;

private:
    void Unbind();
};

/// The base of the effects that deal a share of a weapon's roll to the enemy characters round the target.
/// It rolls when it is initialised and when the weapon's damage changes, not for each blow.
class OnAttackHitSplash : public OnAttackHitEffect {
public:
    void Describe(Fields& fields) override;

    void Init(Weapon* weapon, HitTarget target) override;
    void SetTotalDamage(const Weapon* weapon);

protected:
    /// Hits each of them once, and then hands it, dead or alive, to `afterHit`. A blow on a base splashes nobody.
    void Splash(const Collider& area, const std::function<void(Character&)>& afterHit = {}) const;

private:
    DamageInfor totalDamage;
    float damagePercent = 0;
    Template<Vfx> hitVfxTemplate;
};

class OnAttackHitAoe : public OnAttackHitSplash {
public:
    void Describe(Fields& fields) override;
    void Active() override { Splash(*aoeCollider2d); }

private:
    Handle<Collider> aoeCollider2d;
};

/// What the carrier of a blow shows, plays and sets off where it lands. All of it is optional.
struct Impact {
    void Describe(Fields& fields) { fields.Optional(NAMED(hitVfxTemplate, hitSfx, hitEffects)); }

    void Show(const Unit& target) const;
    void InitEffects(Weapon* weapon, const HitTarget& target) const;
    void ResetEffects() const;

    Template<Vfx> hitVfxTemplate;
    Clip hitSfx;
    std::vector<Handle<OnAttackHitEffect>> hitEffects;
};

} // namespace game
