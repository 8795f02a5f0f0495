/*
 * Declares the data fields of items and stacks; only the drop icon may be absent, and amounts
 * start at 0.
 */
#include "game/items/Item.h"

#include "game/loot/ItemDrop.h"

namespace game {

void Item::Describe(Fields& fields) {
    fields.Required(NAMED(id, nameLocalizedString, iconSprite));
    fields.Optional(NAMED(itemDropTemplate));
}

void ItemStack::Describe(Fields& fields) {
    fields.Required(NAMED(item));
    fields.AtLeast(0).Required(NAMED(amount));
}

} // namespace game
