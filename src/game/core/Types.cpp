/*
 * Hands the core component types to the caller's registry in two Add calls and keeps no state
 * between them.
 */
#include "engine/Types.h"
#include "game/core/AudioController.h"
#include "game/core/DataController.h"
#include "game/core/GameController.h"
#include "game/core/Loading.h"
#include "game/core/SceneTransitionController.h"
#include "game/core/TimeController.h"

namespace game {

void RegisterCoreTypes(TypeRegistry& types) {
    types.Add<AudioController, DataController, GameController, Loading, SceneTransitionController>();
    types.Add<PauseWhileShown, TimeController>();
}

} // namespace game
