/*
 * Adds the support card types, then their controller, panel, stat modifier and UI, to the registry
 * it is handed.
 */
#include "engine/Types.h"
#include "game/support/SupportCard.h"
#include "game/support/SupportCardController.h"

namespace game {

void RegisterSupportTypes(TypeRegistry& types) {
    types.Add<SupportCardBugCave, SupportCardCrystalMine, SupportCardElderTree, SupportCardRangerZone>();
    types.Add<SupportCardController, SupportCardPanel, SupportCardStatModifier, SupportCardUI>();
}

} // namespace game
