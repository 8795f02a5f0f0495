/*
 * Carries out the blows of the attack points. Blows that land at once raise start and hit back to
 * back, while a projectile raises start at launch and hit on arrival. Init has to set weaponAttack
 * before an Attack, and ResetToDefault drops it together with the listeners and the effects under
 * vfxsTransform.
 */
#include "game/weapons/WeaponAttackPoint.h"

#include "game/core/AudioController.h"
#include "game/units/Unit.h"
#include "game/weapons/MagicStaffEffectApplier.h"
#include "game/weapons/Projectile.h"

namespace game {
namespace {

/// Turns and mirrors `node` so that in the field it points as `model` does.
void TurnLike(Node& node, const Node& model) {
    const Affine wanted = node.Parent()->WorldTransform().Inverse() * model.WorldTransform();
    node.mirrored = wanted.Determinant() < 0;
    // The angle comes from the y axis as seen from the parent: a y axis of (-1, 0) gives atan2(1,
    // 0), a turn of 90 degrees.
    node.rotation = std::atan2(-wanted.y.x, wanted.y.y) / RADIANS_PER_DEGREE;
}

} // namespace

void WeaponAttackPoint::Describe(Fields& fields) {
    // Set before the optional read, so that a field left out keeps this node.
    if (fields.IsBinding()) vfxsTransform = GetNode();
    fields.Optional(NAMED(vfxsTransform, attackVfxTemplate, attackSfx));
}

void WeaponAttackPoint::ResetToDefault() {
    weaponAttack = nullptr;
    onAttackStart.Clear();
    onAttackHit.Clear();
    Vfx::DestroyAllUnder(*vfxsTransform);
}

Vfx* WeaponAttackPoint::SpawnVfx(Template<Vfx> vfxTemplate, float destroyDelayTime) const {
    return vfxTemplate ? vfxTemplate->Spawn("Weapon", *vfxsTransform, destroyDelayTime) : nullptr;
}

void WeaponAttackPoint::ShowAttack(bool turned) const {
    if (const Vfx* effect = SpawnVfx(attackVfxTemplate); effect && turned) TurnLike(effect->GetNode(), *vfxsTransform);
    AUDIO->PlaySfx(attackSfx);
}

void WeaponAttackPoint::Strike(const Impact& impact, bool turned) const {
    ShowAttack(turned);
    if (const Unit* target = UnitTarget()) impact.Show(*target);
    for (OnAttackHitEffect* effect : impact.hitEffects) effect->Active();
    RaiseStartAndHit();
}

void WeaponAttackPoint::RaiseStartAndHit() const {
    onAttackStart.Emit(weaponAttack);
    onAttackHit.Emit(weaponAttack, UnitTarget());
}

void BasicRangedWeaponAttackPoint::Describe(Fields& fields) {
    WeaponAttackPoint::Describe(fields);
    fields.Required(NAMED(projectileTemplate));
}

void BasicRangedWeaponAttackPoint::Attack() {
    ShowAttack(true);
    // Weapon and target are both dereferenced, so neither may be null when the attack is made.
    Projectile& projectile = projectileTemplate->Spawn(*weaponAttack, *UnitTarget(), GetNode());
    onAttackStart.Emit(projectile.WeaponAttack());
    // The closure holds its own copy of the signal and asks the projectile for weapon and target
    // only on arrival, since either may have died in flight.
    projectile.onArrived.Connect(
        [&projectile, hit = onAttackHit] { hit.Emit(projectile.WeaponAttack(), projectile.UnitTarget()); });
}

void MagicStaffAttackPoint::Describe(Fields& fields) {
    WeaponAttackPoint::Describe(fields);
    fields.Required(NAMED(effectApplierTemplate));
}

void MagicStaffAttackPoint::Attack() {
    ShowAttack(false);
    effectApplierTemplate->Spawn(*weaponAttack, *UnitTarget());
    RaiseStartAndHit();
}

} // namespace game
