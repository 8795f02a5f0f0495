/*
 * Adds the analytics controller to the type registry it is given.
 */
#include "engine/Types.h"
#include "game/analytics/ZelkController.h"

namespace game {

void RegisterAnalyticsTypes(TypeRegistry& types) {
    types.Add<ZelkController>();
}

} // namespace game
