/// The screen, the window that shows it, and the camera whose node's position is the middle of the field's view.
#pragma once

#include "engine/scene/Component.h"
#include "platform/Display.h"

namespace engine {

/// What the interface is laid out for, in pixels.
inline constexpr Vec2 SCREEN_SIZE{1080, 1920};
inline constexpr float PIXELS_PER_UNIT = 150;

/// The largest rectangle of the screen's shape in the middle of the window's safe area.
platform::PixelRect Viewport();
Affine ScreenToWindow();

class Camera : public Component {
public:
    /// The camera activated last; null when there is none.
    static Camera* Main();
    void OnActivated() override;
};

Affine FieldToScreen();

/// The point of the field that lies under a point of the screen, and the other way round.
inline Vec2 ScreenToField(Vec2 point) {
    return FieldToScreen().Inverse() * point;
}
inline Vec2 FieldToScreen(Vec2 point) {
    return FieldToScreen() * point;
}

} // namespace engine
