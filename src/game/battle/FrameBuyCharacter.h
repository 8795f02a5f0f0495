/// The home page's card of one ally, which opens it for the current age against its price.
#pragma once

#include "game/core/GameComponent.h"

namespace game {

class Ally;
class ButtonStatus;
class UIStatus;

class FrameBuyCharacter : public GameComponent {
public:
    void Describe(Fields& fields) override;
    void OnDestroyed() override;

    void Init(Template<Ally> allyTemplate);
    void UpdateUI();
    void BuyCharacter();

private:
    Template<Ally> ally;
    Handle<ButtonStatus> buyButton;
    Handle<Node> lockIconObject;
    Handle<UIStatus> background;
    Handle<Image> characterImage;
    Color lockedTint; ///< Of the picture of an ally that is not opened.
    Handle<Image> resourceImage;
    Handle<Text> nameText;
    Handle<Text> priceText;
    Handle<Text> damageStatValueText;
    Handle<Text> healthStatValueText;
};

} // namespace game
