/// The two patterns of what skill cards leave on the field. Each stands on a node with a TriggerArea.
#pragma once

#include "engine/physics/TriggerArea.h"
#include "game/units/UnitEffect.h"

namespace game {

class Character;

/// For half a second, takes a share of its maximum health from each enemy that it reaches.
class BlastZone : public GameComponent {
public:
    void Describe(Fields& fields) override {
        fields.Within(0, 1).Required(NAMED(healthShare));
        fields.Required(NAMED(area));
    }
    void Init();

private:
    float healthShare = 0;
    Handle<TriggerArea> area;
};

class BurnBlastZone : public BlastZone {};
class PoisonBugExplosion : public BlastZone {};

/// Heals the allies, or harms the enemies, over time for as long as they are inside. It ends only the counters that
/// it has started itself.
class TrackedZone : public GameComponent {
public:
    void Describe(Fields& fields) override { fields.Required(NAMED(area)); }

protected:
    enum class Side { Allies, Enemies };

    /// The zone is destroyed after that many seconds.
    void Open(Side affected, float seconds);
    /// Starts the effect, which may kill the character at once.
    virtual RoutineHandle OnColliderEnter(Character& character) = 0;
    /// When a living character leaves, or the zone ends round it.
    virtual void OnColliderExit(Character&) {}

private:
    struct Visit {
        Life<Character> character;
        RoutineHandle counter;
    };

    void Enter(const Collider& collider);
    void Leave(const Collider& collider);
    void End(const Visit& visit);

    Handle<TriggerArea> area;
    Side side = Side::Enemies;
    std::vector<Visit> visits;
};

/// The living enemy whose feet this collider is; null for any other.
Character* EnemyStandingOn(const Collider& collider);

} // namespace game
