/// Kinds of skill that data may name and fill in, but that have no behaviour: their condition never holds.
#pragma once

#include "game/units/skills/CharacterSkill.h"
#include "game/weapons/Projectile.h"

namespace game {

// A kind adds its own fields by overriding DescribeOwn, not Describe, so the periodic-trigger
// fields and the sound are described for it without a call to the base. The order is fixed: base
// fields, then the sound, then the kind's own.
class DeclaredSkill : public PeriodicTriggerCharacterSkill {
public:
    void Describe(Fields& fields) override {
        PeriodicTriggerCharacterSkill::Describe(fields);
        fields.Optional(NAMED(useSkillSfx));
        DescribeOwn(fields);
    }

    Clip useSkillSfx;

private:
    // Only Describe calls it; a derived kind can override it although it is private. The empty
    // body serves kinds with no further data, such as CharacterSkillBerserker.
    virtual void DescribeOwn(Fields&) {}
};

struct CharacterSkillBerserker : DeclaredSkill {};

struct CharacterSkillFusrodah : DeclaredSkill {
    void DescribeOwn(Fields& fields) override { fields.Optional(NAMED(zoneCollider, stunVfxTemplate)); }

    Handle<Collider> zoneCollider;
    Template<Vfx> stunVfxTemplate;
};

struct CharacterSkillGrenade : DeclaredSkill {
    void DescribeOwn(Fields& fields) override { fields.Optional(NAMED(weapon, projectileTemplate, burnVfxTemplate)); }

    Handle<Weapon> weapon;
    Template<Projectile> projectileTemplate;
    Template<Vfx> burnVfxTemplate;
};

struct CharacterSkillPenetratingAmmo : DeclaredSkill {
    void DescribeOwn(Fields& fields) override { fields.Optional(NAMED(weapon, projectileTemplate)); }

    Handle<Weapon> weapon;
    Template<Projectile> projectileTemplate;
};

struct CharacterSkillRoyaleSpirit : DeclaredSkill {
    void DescribeOwn(Fields& fields) override { fields.Optional(NAMED(zoneCollider)); }

    Handle<Collider> zoneCollider;
};

struct CharacterSkillStickyPotion : DeclaredSkill {
    void DescribeOwn(Fields& fields) override { fields.Optional(NAMED(weapon, shotPoint, projectileTemplate)); }

    Handle<Weapon> weapon;
    Handle<Node> shotPoint;
    Template<Projectile> projectileTemplate;
};

// An on-hit effect, not a DeclaredSkill, so it overrides Describe directly. It inherits the empty
// Active, so a carrier that sets it off changes nothing, though Init and ResetToDefault still bind
// and unbind it.
struct CharacterSkillStickyPotionZone : OnAttackHitEffect {
    void Describe(Fields& fields) override { fields.Optional(NAMED(effectCollider2d, rootVfxTemplate)); }

    Handle<Collider> effectCollider2d;
    Template<Vfx> rootVfxTemplate;
};

} // namespace game
