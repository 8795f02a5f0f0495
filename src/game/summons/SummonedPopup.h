/// A summon's result: its cards are dealt face down and turn over one by one. Only then does a tap close it, while
/// no popup is over it.
#pragma once

#include "game/ui/Popup.h"

namespace game {

class Card;
class CardObject;

class SummonedPopup : public BigPopup {
public:
    void Describe(Fields& fields) override;
    void Close() override;
    void OnDeactivated() override;

    /// A card that is in no group gets no tile.
    void AddCardObject(Card& card);
    void ShowCards();

private:
    void Tick() override;
    Routine Reveal();
    void SetCanClose(bool can);

    Handle<Node> itemsObjectTransform;
    Handle<Node> closeHint;
    bool isCanClosePopup = false;
    std::vector<Handle<CardObject>> cardObjects;
};

} // namespace game
