/*
 * Enters the campaign's ages, maps and timelines in the type registry.
 */
#include "engine/Types.h"
#include "game/campaign/Map.h"
#include "game/campaign/Timeline.h"

namespace game {

void RegisterCampaignTypes(TypeRegistry& types) {
    types.Add<Age, Map, Timeline>();
}

} // namespace game
