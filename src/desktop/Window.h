/// The game's resizable window, with its mouse, touch and keyboard.
#pragma once

#include "platform/Display.h"
#include "platform/Input.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <utility>

struct SDL_TouchFingerEvent;

namespace desktop {

class Window final : public platform::Display, public platform::Input {
public:
    /// Throws NoDisplay when there is no display to open it on, and std::runtime_error when it cannot open there.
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
    /// The first finger down is the pointer until it lifts; the others are not followed.
    std::optional<platform::InputEvent> FingerEvent(const SDL_TouchFingerEvent& touch);

    std::unique_ptr<Native> native;
    std::chrono::nanoseconds framePeriod{};
    std::chrono::steady_clock::time_point frameDue;
    bool clippedAway = false; ///< SDL takes an empty clip for no clip at all.
    /// The touch device and finger that act as the pointer.
    std::optional<std::pair<std::int64_t, std::int64_t>> finger;
    bool focused = true;
    /// Hidden or minimised, the app is in the background and paused. Another window in front only takes the focus:
    /// the game is still in view and plays on, and pausing would end the session at every change of window.
    bool hidden = false, minimized = false, away = false;
};

/// There is no display to open a window on, and so none to show a dialog on either.
struct NoDisplay : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Tells a player who started the game from a desktop, and so sees no terminal, why it cannot run. Does nothing
/// where no dialog can be shown.
void ShowStartFailure(const std::string& title, const std::string& reason);

/// What the start failure's dialog shows: its lines in the game's font, on a panel. Empty when the font is missing.
platform::Bitmap DrawStartFailure(const std::string& reason);

/// Breaks UTF-8 `text` into lines of at most `width` letters: at spaces, and inside a word too long for a line, such as
/// a path, after a '/' where there is one, else between two letters. The dialog shows each line whole, however narrow
/// the screen.
std::string WrapLines(std::string_view text, std::size_t width);

} // namespace desktop
