/// Lets a test device change its inventory and its place in the campaign by hand. A field that is not a number
/// changes nothing.
#pragma once

#include "game/ui/Popup.h"

namespace engine {
class TextInput;
}

namespace game {

class Item;

class CheatPopup : public BigPopup {
public:
    void Describe(Fields& fields) override;
    void OnActivated() override { UpdateItemQuantityText(); }

    void UpdateItemQuantityText();
    /// Adds the amount, or takes it away when it is negative.
    void OnCheatItem();
    void OnCheatTimeline();
    void OnCheatAge();
    void OnCheatBattleId();

private:
    /// By its index in DataController::items; null when there is none.
    Item* ChosenItem() const;

    Handle<Text> currentItemQuantityText;
    Handle<TextInput> itemIdInputField, itemAmountInputField, timelineInputField, ageInputField, battleIdInputField;
    Term quantityLocalizedString, incorrectIdLocalizedString;
};

} // namespace game
