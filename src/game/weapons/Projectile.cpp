/*
 * Flies a pooled missile from a shot point to a unit and sets off its impact there. Launch binds
 * the copy to weapon and target, then each Tick aims, moves and tests for arrival. Aim refreshes
 * the target position while the unit lives, and the last one known serves after that. Arrival
 * shows the hit, runs and resets the effects, tells the listeners and returns the copy to the
 * pool.
 */
#include "game/weapons/Projectile.h"

#include "game/battle/BattleController.h"
#include "game/units/Character.h"

namespace game {
namespace {

/// A target nearer than this in x to the shot point leaves no room for an arc.
constexpr float LEAST_SPAN = 1e-4f;
constexpr float TRAIL_WIDTH_PER_SCALE = 0.5f;

} // namespace

void Projectile::Describe(Fields& fields) {
    fields.Optional(NAMED(targetUnitPointId));
    impact.Describe(fields);
}

Vec2 Projectile::GetTargetPos(const Unit& unit) const {
    const UnitPoint* point = unit.FindPoint(targetUnitPointId);
    return point ? point->Position() : unit.attackTo->Position();
}

void Projectile::Arrived() {
    // A dead target gets no hit picture or sound, but the effects below still run.
    if (unitTarget && !unitTarget->isDeath) impact.Show(*unitTarget);
    for (OnAttackHitEffect* effect : impact.hitEffects) {
        // Reset clears the effect's weapon and target, so it has to follow Active.
        effect->Active();
        effect->ResetToDefault();
    }
    onArrived.Emit();
}

void NormalProjectile::Describe(Fields& fields) {
    Projectile::Describe(fields);
    fields.Above(0, LAYOUT_REACH).Required(NAMED(speed));
    fields.Required(NAMED(rotationObject));
    fields.Within(-LAYOUT_REACH, LAYOUT_REACH).Optional(NAMED(launchHeight, distanceFromCenterToTip));
    fields.Optional(NAMED(trailRenderers));
    fields.Check(speed > 0, "speed", "must be above 0");
}

void NormalProjectile::OnDeactivated() {
    weaponAttack = nullptr;
    unitTarget = nullptr;
    // The copy is reused, so a listener left here would also hear the arrival of a later flight.
    onArrived.Clear();
}

Projectile& NormalProjectile::Spawn(Weapon& weapon, Unit& target, const Node& shotPoint) const {
    NormalProjectile& copy = pool::Spawn(*this, *BATTLE->projectilesTransform, shotPoint.Position());
    copy.Launch(weapon, target);
    return copy;
}

void NormalProjectile::Launch(Weapon& weapon, Unit& target) {
    weaponAttack = weapon;
    unitTarget = target;
    // Set before Aim, which measures the arc from here.
    startPos = Position();
    // Called to turn the picture before the first tick; the position it returns is not used.
    Aim();
    // A reused copy has moved to a new shot point, and its old trail must not stretch across.
    for (Trail* trail : trailRenderers) trail->Clear();
    impact.InitEffects(&weapon, &target);
    // InitEffects makes the effects follow the wielder's target; this undoes that at once, so they
    // act on the unit this missile was fired at.
    for (OnAttackHitEffect* effect : impact.hitEffects) effect->KeepTarget();
    Scale(CharacterAttack()->scale.GetCurrentValue());
}

void NormalProjectile::Scale(float scaleTo) {
    GetNode().SetScale(scaleTo);
    for (Trail* trail : trailRenderers) trail->widthMultiplier = scaleTo * TRAIL_WIDTH_PER_SCALE;
}

void NormalProjectile::Tick() {
    // Without elapsed time there is no move, and the picture keeps its angle instead of aiming
    // along a zero step.
    if (Time().delta == 0) return;
    const Vec2 next = Aim();
    GetNode().SetPosition(next);
    // The last step lands exactly on the target's x, so the equality catches it even when the tip
    // distance is 0.
    if (next.x == targetPos.x || glm::distance(next, targetPos) <= distanceFromCenterToTip) Arrived();
}

Vec2 NormalProjectile::Aim() {
    if (unitTarget) targetPos = GetTargetPos(*unitTarget);
    if (const Character* wielder = CharacterAttack()) rotationObject->mirrored = wielder->GetNode().mirrored;
    const Vec2 next = CalculateNextPosition();
    rotationObject->rotation = LookAtTarget(next - Position());
    return next;
}

Vec2 NormalProjectile::CalculateNextPosition() const {
    const float span = targetPos.x - startPos.x;
    const float currentX = Position().x, step = speed * Time().delta;
    // Goes straight to the target when one step would reach or pass it, and keeps a tiny span out
    // of the divisions below.
    if (std::abs(span) < LEAST_SPAN || std::abs(targetPos.x - currentX) <= step) return targetPos;
    const float x = currentX + std::copysign(step, targetPos.x - currentX), flown = x - startPos.x;
    const float line = Lerp(startPos.y, targetPos.y, std::clamp(flown / span, 0.0f, 1.0f));
    // The added height is 0 at both ends and launchHeight midway. From x 0 to 10 with height 2, x
    // = 5 gives 2 * 5 * -5 / -25 = 2.
    return {x, line + launchHeight * flown * (x - targetPos.x) / (-0.25f * span * span)};
}

float NormalProjectile::LookAtTarget(Vec2 direction) {
    // A mirrored picture already faces left, so half a turn is added: straight left is 180 + 180 =
    // 360, which is level.
    return std::atan2(direction.y, direction.x) / RADIANS_PER_DEGREE + (direction.x < 0 ? 180.0f : 0.0f);
}

void NormalProjectile::Arrived() {
    // The listeners must be told before the despawn, as OnDeactivated clears them and the target.
    Projectile::Arrived();
    pool::Despawn(GetNode());
}

} // namespace game
