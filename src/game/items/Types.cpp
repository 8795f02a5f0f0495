/*
 * Adds the base item and the seven currency classes to the registry.
 */
#include "engine/Types.h"
#include "game/items/Resource.h"

namespace game {

void RegisterItemTypes(TypeRegistry& types) {
    types.Add<Item, BlueGem, Coin, EnhancementPotion, Gem, NinjaScroll, PurpleTicket, SerumTube>();
}

} // namespace game
