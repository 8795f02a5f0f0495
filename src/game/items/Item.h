/// Anything the player can own, and the item-and-amount pair that is the shape of every reward and cost.
#pragma once

#include "game/stats/ModifiableValue.h"

namespace game {

class ItemDrop;

class Item : public Asset {
public:
    void Describe(Fields& fields) override;

    virtual std::int64_t Quantity() const { return quantity; }
    virtual void SetQuantity(std::int64_t value) { quantity = value; }
    /// Icons fly from `startPos`, if given, to `endPos` or the item's counter; the callback runs when they land.
    /// `placement` names the source for analytics; "" is not reported.
    virtual void Add(std::int64_t /*amount*/, Node* /*startPos*/, Node* /*endPos*/, Callback /*iconMoveComplete*/,
                     const std::string& /*placement*/) {}
    /// The caller checks that it is affordable. The new quantity is shown on `quantityText` or the item's counter.
    virtual void Spend(std::int64_t /*amount*/, Text* /*quantityText*/, const std::string& /*placement*/) {}
    virtual void ResetQuantity(Text* /*quantityText*/ = nullptr) { SetQuantity(0); }

    /// The bus event that tells of a change.
    std::string OnQuantityChangeString() const { return "On" + id + "Change"; }

    std::string id;
    Term nameLocalizedString;
    Sprite iconSprite;
    Template<ItemDrop> itemDropTemplate; ///< Its icon in the field, if it drops in battle.

private:
    std::int64_t quantity = 0;
};

struct ItemStack {
    void Describe(Fields& fields);

    std::int64_t Amount() const { return amount.GetCalculatedValue(); }
    bool IsAffordable() const { return item->Quantity() >= Amount(); }
    /// Pays it out with icons that fly from `startPos` to the item's counter.
    void Grant(Node* startPos, const std::string& placement) const {
        item->Add(Amount(), startPos, nullptr, {}, placement);
    }

    Item* item = nullptr;
    ModifiableValue<std::int64_t> amount;
};

} // namespace game
