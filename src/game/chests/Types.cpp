/*
 * Adds the chest assets and the components that show them to the type registry in one call.
 */
#include "engine/Types.h"
#include "game/chests/BattleChest.h"
#include "game/chests/BattleChestsProgressBar.h"

namespace game {

void RegisterChestTypes(TypeRegistry& types) {
    types.Add<BattleChest, BattleChestAttackBase, BattleChestInforObject, BattleChestInforPopup,
              BattleChestsProgressBar>();
}

} // namespace game
