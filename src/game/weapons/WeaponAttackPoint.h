/// The place on a weapon that deals one blow of a swing, and its kinds.
#pragma once

#include "game/weapons/OnAttackHitEffect.h"

namespace game {

class MagicStaffEffectApplier;
class Projectile;

class WeaponAttackPoint : public WeaponAgent {
public:
    void Describe(Fields& fields) override;

    virtual void Init(Weapon& weapon) { weaponAttack = weapon; }
    virtual void Attack() {}
    virtual void ResetToDefault();

    Unit* UnitTarget() const { return weaponAttack ? weaponAttack->UnitTarget() : nullptr; }
    /// The template's point must be "Weapon". Null without a template.
    Vfx* SpawnVfx(Template<Vfx> vfxTemplate, float destroyDelayTime = 0) const;

    Signal<Weapon*> onAttackStart;
    /// When a projectile lands, its weapon or its target is null if that unit has died meanwhile.
    Signal<Weapon*, Unit*> onAttackHit;

protected:
    /// The attack's effect and sound. `turned` gives the effect the point's direction.
    void ShowAttack(bool turned) const;
    /// A blow that lands at once.
    void Strike(const Impact& impact, bool turned) const;
    void RaiseStartAndHit() const;

private:
    Handle<Node> vfxsTransform; ///< The point's own node unless set.
    Template<Vfx> attackVfxTemplate;
    Clip attackSfx;
};

/// A kind of point that carries its own impact, since nothing flies to the target.
template <class Base>
class PointWithImpact : public Base {
public:
    void Describe(Fields& fields) override {
        Base::Describe(fields);
        impact.Describe(fields);
    }
    void Init(Weapon& weapon) override {
        Base::Init(weapon);
        impact.InitEffects(&weapon, weapon.UnitTarget());
    }
    void ResetToDefault() override {
        Base::ResetToDefault();
        impact.ResetEffects();
    }

protected:
    Impact impact;
};

class MeleeWeaponAttackPoint : public PointWithImpact<WeaponAttackPoint> {};
class RangedWeaponAttackPoint : public WeaponAttackPoint {};

class BasicMeleeWeaponAttackPoint : public MeleeWeaponAttackPoint {
public:
    void Attack() override { Strike(impact, true); }
};

class FlamethrowerAttackPoint : public PointWithImpact<RangedWeaponAttackPoint> {
public:
    void Attack() override { Strike(impact, false); }
};

class ShotgunAttackPoint : public PointWithImpact<RangedWeaponAttackPoint> {
public:
    void Attack() override { Strike(impact, true); }
};

/// Launches a projectile. The hit lands on its arrival, with the point's latest roll.
class BasicRangedWeaponAttackPoint : public RangedWeaponAttackPoint {
public:
    void Describe(Fields& fields) override;
    void Attack() override;

private:
    Template<Projectile> projectileTemplate;
};

/// Hits at once, and places an applier on the target.
class MagicStaffAttackPoint : public RangedWeaponAttackPoint {
public:
    void Describe(Fields& fields) override;
    void Attack() override;

private:
    Template<MagicStaffEffectApplier> effectApplierTemplate;
};

} // namespace game
