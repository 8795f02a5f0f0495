/*
 * Adds the reminders' one component type to the type registry.
 */
#include "engine/Types.h"
#include "game/reminders/PushNotificationController.h"

namespace game {

void RegisterReminderTypes(TypeRegistry& types) {
    types.Add<PushNotificationController>();
}

} // namespace game
