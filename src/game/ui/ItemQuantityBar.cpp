/*
 * Finds the on-screen counter of an item and writes the item's icon and quantity into it; without
 * a node the lookup goes through the current page's own list, so a counter missing from that list
 * is not found.
 */
#include "game/ui/ItemQuantityBar.h"

#include "game/items/Item.h"
#include "game/ui/GameStateController.h"

namespace game {

ItemQuantityBar* ItemQuantityBar::Find(const Item& item, const Node* node) {
    if (node) return node->GetComponent<ItemQuantityBar>();
    const GameStateController* pages = GAME_STATE.Find();
    if (!pages || !pages->currentState) return nullptr;
    for (ItemQuantityBar* bar : pages->currentState->itemQuantityBars)
        if (bar->item == &item) return bar;
    return nullptr;
}

void ItemQuantityBar::Describe(Fields& fields) {
    fields.Required(NAMED(item, icon, quantityText));
}

void ItemQuantityBar::UpdateText() {
    if (auto* image = icon->GetComponent<Image>()) image->sprite = item->iconSprite;
    Utilities::ShowQuantity(*quantityText, item->Quantity());
}

} // namespace game
