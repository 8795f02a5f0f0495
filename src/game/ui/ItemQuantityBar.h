/// The counter of one item. It is refreshed when shown and by the item's operations; it listens to nothing.
#pragma once

#include "game/core/GameComponent.h"

namespace game {

class Item;

class ItemQuantityBar : public GameComponent {
public:
    /// The counter on `node`; without a node, the current page's counter of that item. Null when there is none.
    static ItemQuantityBar* Find(const Item& item, const Node* node = nullptr);

    void Describe(Fields& fields) override;
    void OnActivated() override { UpdateText(); }
    /// Also shows the item's icon.
    void UpdateText();

    Item* item = nullptr;
    Handle<Node> icon; ///< What flying icons aim at.
    Handle<Text> quantityText;
};

} // namespace game
