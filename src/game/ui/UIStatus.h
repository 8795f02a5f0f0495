/// An on and an off look, for what is affordable or unlocked and what is not.
#pragma once

#include "game/core/GameComponent.h"

namespace game {

class UIStatus : public GameComponent {
public:
    void Describe(Fields& fields) override;
    virtual void Init(bool isOn);

    Handle<Image> image;
    Handle<Text> text;

private:
    Sprite onSprite, offSprite;
    std::optional<Color> onTextColor, offTextColor; ///< Given with `text`.
};

class ButtonStatus : public UIStatus {
public:
    void Describe(Fields& fields) override;
    void Init(bool isOn) override;

    Handle<Button> button;
};

} // namespace game
