/*
 * Adds the loot base type and the drop icon to the registry.
 */
#include "engine/Types.h"
#include "game/loot/ItemDrop.h"
#include "game/loot/LootItem.h"

namespace game {

void RegisterLootTypes(TypeRegistry& types) {
    types.Add<LootItemType, ItemDrop>();
}

} // namespace game
