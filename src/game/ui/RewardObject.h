/// The tile that shows one reward.
#pragma once

#include "game/items/Item.h"

namespace game {

class RewardObject : public GameComponent {
public:
    void Describe(Fields& fields) override;
    void Init(const ItemStack& reward, bool collected, bool setGrayScale);

    Handle<Image> iconImage;
    Handle<Text> amountText;

private:
    Handle<Node> collectedObject;
    Handle<Image> backgroundImage;
};

} // namespace game
