/// The game's resizable window, with its mouse, touch and keyboard.
#pragma once

#include "platform/Display.h"
#include "platform/Input.h"

#include <chrono>

namespace desktop {

class Window final : public platform::Display, public platform::Input {
public:
    /// Throws std::runtime_error when there is no display to open it on.
    explicit Window(const std::string& title);
    ~Window() override;

    platform::PixelRect SafeArea() const override;
    std::unique_ptr<platform::Texture> CreateTexture(const platform::Bitmap& bitmap) override;
    void BeginFrame(std::uint32_t color) override;
    void SetClip(std::optional<platform::PixelRect> clip) override;
    void DrawTriangles(const platform::Texture* texture, std::span<const platform::Vertex> vertices,
                       std::span<const int> indices, platform::Blend blend) override;
    void EndFrame() override;
    void SetVerticalSync(bool on) override;
    void SetTargetFrameRate(int framesPerSecond) override;
    void SetKeepAwake(bool on) override;

    std::vector<platform::InputEvent> Poll() override;

private:
    struct Native;

    /// Takes window coordinates, which on a dense screen are larger than pixels.
    platform::InputEvent PointerEvent(platform::InputEvent::Kind kind, int x, int y) const;

    std::unique_ptr<Native> native;
    std::chrono::nanoseconds framePeriod{};
    std::chrono::steady_clock::time_point frameDue;
    bool clippedAway = false; ///< SDL takes an empty clip for no clip at all.
    bool focused = true;
    bool minimized = false;
};

} // namespace desktop
