/*
 * Adds the plain pre-battle upgrade, its two growing kinds and their row to the type registry.
 */
#include "engine/Types.h"
#include "game/upgrades/PreBattleUpgrade.h"
#include "game/upgrades/PreBattleUpgradeUi.h"

namespace game {

void RegisterUpgradeTypes(TypeRegistry& types) {
    types.Add<PreBattleUpgrade, PreBattleUpgradeBaseHealth, PreBattleUpgradeFoodProduction, PreBattleUpgradeUi>();
}

} // namespace game
