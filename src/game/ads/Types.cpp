/*
 * Adds the ad widgets and both ad controllers to the registry it is given.
 */
#include "engine/Types.h"
#include "game/ads/AdWidgets.h"
#include "game/ads/AdsController.h"
#include "game/ads/MaxAdsController.h"

namespace game {

void RegisterAdTypes(TypeRegistry& types) {
    types.Add<AdButton, AdNotReadyYetPopup, AdsController, MaxAdsController>();
}

} // namespace game
