/// A pooled effect that is placed at a point of a unit or a weapon, for a time or until it is removed.
#pragma once

#include "engine/graphics/ParticleSystem.h"
#include "game/core/GameComponent.h"

namespace game {

class Vfx : public GameComponent {
public:
    void Describe(Fields& fields) override;

    /// Called on the template. A `delay` of 0 or less means the template's. Null when the point's id is not the
    /// template's, or when the effect would follow a unit that has gone back to the pool.
    Vfx* Spawn(std::string_view pointId, Node& spawnTransform, float delay) const;
    /// Seconds of scaled time, in place of a removal that is pending.
    void DestroyAfter(float time);
    /// Returns it to the pool.
    void Destroy();
    static void DestroyAllUnder(const Node& parent);

    std::string spawnPositionId;

private:
    Routine WaitAndDestroy(float time);

    bool setParentIsTarget = false;                      ///< Whether it follows the point.
    float destroyDelayTime = 0;                          ///< 0 or less: until it is removed.
    std::vector<Handle<ParticleSystem>> particleSystems; ///< Those whose particles last as long as the effect.
    RoutineHandle destroyRoutine;
};

} // namespace game
