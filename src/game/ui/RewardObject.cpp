/*
 * Fills a reward's tile with its icon and amount, and swaps the amount for the collected mark once
 * it is taken; greyscale is a separate switch, so a collected tile can keep its colours.
 */
#include "game/ui/RewardObject.h"

namespace game {

void RewardObject::Describe(Fields& fields) {
    fields.Required(NAMED(amountText));
    fields.Optional(NAMED(collectedObject, backgroundImage, iconImage));
}

void RewardObject::Init(const ItemStack& reward, bool collected, bool setGrayScale) {
    if (backgroundImage) Utilities::SetGrayscale(*backgroundImage, setGrayScale);
    if (iconImage) {
        Utilities::SetGrayscale(*iconImage, setGrayScale);
        iconImage->sprite = reward.item->iconSprite;
    }
    Utilities::ShowQuantity(*amountText, reward.Amount());
    amountText->SetActive(!collected);
    if (collectedObject) collectedObject->SetActive(collected);
}

} // namespace game
