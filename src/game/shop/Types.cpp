/*
 * Adds the shop's components to the type registry, without GemPackFree's base GemPack.
 */
#include "engine/Types.h"
#include "game/shop/Packs.h"
#include "game/shop/ShopState.h"

namespace game {

void RegisterShopTypes(TypeRegistry& types) {
    types.Add<ExchangeGemsForCoinsPack, GemPackFree, ShopNavigationBar, ShopState>();
}

} // namespace game
