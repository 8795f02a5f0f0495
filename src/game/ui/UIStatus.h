/// An on and an off look, for what is affordable or unlocked and what is not.
#pragma once

#include "game/core/GameComponent.h"

namespace game {

class UIStatus : public GameComponent {
public:
    void Describe(Fields& fields) override;
    virtual void Init(bool isOn);
    /// White when on, red when off.
    static Color TextColor(bool isOn) { return isOn ? Color::White() : Color{1, 38.0f / 255, 38.0f / 255}; }

    Handle<Image> image;
    Handle<Text> text;

private:
    Sprite onSprite, offSprite;
};

class ButtonStatus : public UIStatus {
public:
    void Describe(Fields& fields) override;
    void Init(bool isOn) override;

    Handle<Button> button;
};

} // namespace game
