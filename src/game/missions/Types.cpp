/*
 * Registers the mission asset, its controller and its bar with the given type registry.
 */
#include "engine/Types.h"
#include "game/missions/DailyMissionController.h"
#include "game/missions/DailyMissionUI.h"

namespace game {

void RegisterMissionTypes(TypeRegistry& types) {
    types.Add<DailyMission, DailyMissionController, DailyMissionUI>();
}

} // namespace game
