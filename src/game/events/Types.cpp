/*
 * Registers the event controllers, the shop popups with their entries, and the flying reward with
 * the engine's type registry.
 */
#include "engine/Types.h"
#include "game/events/EventDataController.h"
#include "game/events/FlyingReward.h"
#include "game/events/RecurringEvent.h"
#include "game/events/RecurringEventPopup.h"

namespace game {

void RegisterEventTypes(TypeRegistry& types) {
    types.Add<EventDataController, RecurringEvent, RecurringEventController>();
    types.Add<BuyRecurringEventItemButton, NinjaEventPopup, RecurringEventPopup>();
    types.Add<FlyingRewardPanel, FlyingRewardPopup>();
}

} // namespace game
