/*
 * Enters the two calendar component types in the type registry.
 */
#include "engine/Types.h"
#include "game/calendars/DailyRewardPopup.h"

namespace game {

void RegisterCalendarTypes(TypeRegistry& types) {
    types.Add<DailyReward, DailyRewardPopup>();
}

} // namespace game
