/// The places on a unit that effects, projectiles and areas refer to.
#pragma once

#include "engine/physics/Collider.h"
#include "game/core/GameComponent.h"

namespace game {

class Unit;

/// Leads from a collider to the unit that it belongs to.
class UnitTriggerReference : public GameComponent {
public:
    void Describe(Fields& fields) override;

    /// The unit whose feet this collider is; null for any other collider.
    static Unit* UnitStandingOn(const Collider& collider);

    Handle<Unit> unit;
    Handle<Collider> trigger;
};

class UnitPoint : public GameComponent {
public:
    void Describe(Fields& fields) override;

    std::string id;             ///< Matched against an effect's `spawnPositionId`.
    Handle<Node> vfxsTransform; ///< The parent of the effects here; the point's own node unless set.
    Handle<UnitTriggerReference> triggerReference;
};

} // namespace game
