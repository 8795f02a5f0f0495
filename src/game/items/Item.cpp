#include "game/items/Item.h"

namespace game {

void Item::Describe(Fields& fields) {
    fields.Required(NAMED(id, nameLocalizedString, iconSprite));
}

void ItemStack::Describe(Fields& fields) {
    fields.Required(NAMED(item, amount));
}

} // namespace game
