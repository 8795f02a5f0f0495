/*
 * Adds the Firebase service controller to the given type registry.
 */
#include "engine/Types.h"
#include "game/backend/FirebaseServiceController.h"

namespace game {

void RegisterBackendTypes(TypeRegistry& types) {
    types.Add<FirebaseServiceController>();
}

} // namespace game
