/*
 * Takes effects from the pool, fits their particles to the time they will live and returns them
 * when it has passed. Spawn runs on the template but writes to the copy, whose own routine does
 * the waiting.
 */
#include "game/effects/Vfx.h"

#include "game/battle/BattleController.h"

namespace game {

void Vfx::Describe(Fields& fields) {
    fields.Required(NAMED(spawnPositionId));
    fields.Optional(NAMED(setParentIsTarget, particleSystems));
    fields.Within(0, LONGEST_SECONDS).Optional(NAMED(destroyDelayTime));
}

Vfx* Vfx::Spawn(std::string_view pointId, Node& spawnTransform, float delay) const {
    if (pointId != spawnPositionId) {
        LogError("Wrong id!!!");
        return nullptr;
    }
    if (setParentIsTarget && !spawnTransform.IsActive()) return nullptr;
    Vfx& copy =
        pool::Spawn(*this, setParentIsTarget ? spawnTransform : *BATTLE->vfxsTransform, spawnTransform.Position());
    // With a template time of 2, a delay of 0.5 gives 0.5 and a delay of 0 gives 2. If neither is
    // above 0, no removal is scheduled.
    const float seconds = delay > 0 ? delay : destroyDelayTime;
    if (seconds <= 0) return &copy;
    for (ParticleSystem* particles : copy.particleSystems) {
        particles->duration = seconds;
        particles->lifetime = Vec2(seconds);
        particles->Play();
    }
    copy.DestroyAfter(seconds);
    return &copy;
}

void Vfx::DestroyAfter(float time) {
    // Otherwise the earlier wait would still run out and remove the effect too soon.
    destroyRoutine.Stop();
    destroyRoutine = StartRoutine(WaitAndDestroy(time));
}

Routine Vfx::WaitAndDestroy(float time) {
    co_await Wait(time);
    Destroy();
}

void Vfx::Destroy() {
    // Keeps an inactive effect from being despawned again.
    if (IsActive()) pool::Despawn(GetNode());
}

void Vfx::DestroyAllUnder(const Node& parent) {
    for (const Node* child : parent.Children())
        if (Vfx* effect = child->GetComponent<Vfx>()) effect->Destroy();
}

} // namespace game
