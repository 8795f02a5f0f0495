/*
 * Registers the pooled effect components with the engine's type registry.
 */
#include "engine/Types.h"
#include "game/effects/FloatingText.h"
#include "game/effects/Vfx.h"

namespace game {

void RegisterEffectTypes(TypeRegistry& types) {
    types.Add<Vfx, FloatingText>();
}

} // namespace game
