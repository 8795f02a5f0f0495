/*
 * Maps field units to screen pixels, and screen pixels to the window. Viewport centres the screen
 * in the safe area, and ScreenToWindow builds on it.
 */
#include "engine/graphics/Camera.h"

namespace engine {
namespace {
struct MainCamera {
    Handle<Camera> camera;
};
} // namespace

platform::PixelRect Viewport() {
    const platform::PixelRect safe = Platform().display->SafeArea();
    // The smaller ratio fits both sides: a 1080 by 2400 safe area gives 1, leaving 240 above and
    // below.
    const float scale = std::min(float(safe.width) / SCREEN_SIZE.x, float(safe.height) / SCREEN_SIZE.y);
    const int width = std::max(1, int(std::lround(SCREEN_SIZE.x * scale)));
    const int height = std::max(1, int(std::lround(SCREEN_SIZE.y * scale)));
    return {safe.x + (safe.width - width) / 2, safe.y + (safe.height - height) / 2, width, height};
}

Affine ScreenToWindow() {
    const platform::PixelRect view = Viewport();
    const Vec2 size(view.width, view.height);
    // The minus turns y up into the window's y down.
    return Affine::From(Vec2(view.x, view.y) + size / 2.0f, 0, Vec2(1, -1) * size / SCREEN_SIZE);
}

Camera* Camera::Main() {
    return AppLocal<MainCamera>().camera;
}

void Camera::OnActivated() {
    AppLocal<MainCamera>().camera = this;
}

Affine FieldToScreen() {
    const Camera* camera = Camera::Main();
    return Affine::From(camera ? -camera->Position() * PIXELS_PER_UNIT : Vec2(0), 0, Vec2(PIXELS_PER_UNIT));
}

} // namespace engine
