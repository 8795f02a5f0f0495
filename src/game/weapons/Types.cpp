/*
 * Adds the weapon, its attack points, the staff's effect applier, the normal projectile and the
 * area effect to the type registry.
 */
#include "engine/Types.h"
#include "game/weapons/MagicStaffEffectApplier.h"
#include "game/weapons/Projectile.h"
#include "game/weapons/WeaponAttackPoint.h"

namespace game {

void RegisterWeaponTypes(TypeRegistry& types) {
    types.Add<Weapon, BasicMeleeWeaponAttackPoint, BasicRangedWeaponAttackPoint, FlamethrowerAttackPoint>();
    types.Add<ShotgunAttackPoint, MagicStaffAttackPoint, MagicStaffEffectApplier, NormalProjectile, OnAttackHitAoe>();
}

} // namespace game
