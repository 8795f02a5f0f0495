/// A pooled missile. It follows its target, and flies on to where the target died if it does.
#pragma once

#include "engine/graphics/Trail.h"
#include "game/weapons/OnAttackHitEffect.h"

namespace game {

class Projectile : public WeaponAgent {
public:
    void Describe(Fields& fields) override;

    /// Called on the template.
    virtual Projectile& Spawn(Weapon& weapon, Unit& target, const Node& shotPoint) const = 0;
    virtual void Arrived();

    Unit* UnitTarget() const { return unitTarget; }
    Vec2 GetTargetPos(const Unit& unit) const;

    Signal<> onArrived;

protected:
    Life<Unit> unitTarget;
    Impact impact;

private:
    std::string targetUnitPointId; ///< The target's `attackTo` serves when it has no such point.
};

/// Flies a parabola over the straight line to its target, at a constant horizontal speed.
class NormalProjectile : public Projectile {
public:
    void Describe(Fields& fields) override;
    void OnDeactivated() override;

    Projectile& Spawn(Weapon& weapon, Unit& target, const Node& shotPoint) const override;
    void Arrived() override;
    void Scale(float scaleTo);

private:
    void Tick() override;
    void Launch(Weapon& weapon, Unit& target);
    /// Follows the target and the wielder, turns the picture, and gives this frame's position.
    Vec2 Aim();
    Vec2 CalculateNextPosition() const;
    /// Degrees, for a picture that is mirrored when it flies left.
    static float LookAtTarget(Vec2 direction);

    float speed = 1;                   ///< Field units a second, along x.
    float launchHeight = 0;            ///< Of the arc at mid-flight.
    float distanceFromCenterToTip = 0; ///< It arrives this near.
    Handle<Node> rotationObject;
    std::vector<Handle<Trail>> trailRenderers;

    Vec2 startPos{0};
    Vec2 targetPos{0};
};

} // namespace game
