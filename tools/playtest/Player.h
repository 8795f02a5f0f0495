/// Plays the real game without a window, at 60 virtual frames a second, acting only as a finger could.
/// What cannot be done throws std::runtime_error. Points are those of the screen: from its middle, y up.
#pragma once

#include "app/Eonfront.h"
#include "engine/Math.h"
#include "playtest/VirtualFrontEnd.h"

#include <functional>
#include <stdexcept>

namespace engine {
class Node;
}

namespace playtest {

/// A start that the data or the profile refused, until the game's own scene is up: no line of a script is to blame.
struct StartRefused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Player {
public:
    /// The game is wired but not started, so preferences and settings can still be set.
    explicit Player(const app::Options& options);

    /// Does nothing the second time.
    void Start();
    app::Eonfront& Game() { return game; }
    VirtualClock& Clock() { return frontEnd.clock; }

    /// Virtual time stands still while a request is in flight.
    void Frame();
    void Wait(double seconds);
    /// False when the time ran out first.
    bool WaitUntil(const std::function<bool()>& condition, double seconds);
    /// Until a node of that name is visible.
    void Until(const std::string& name, double seconds = 30);

    /// The first node of that name that a finger can reach.
    void Tap(const std::string& name);
    void Tap(const engine::Node& node);
    void Tap(engine::Vec2 point);
    void Drag(engine::Vec2 from, engine::Vec2 to);
    void Press(engine::Vec2 point);
    void MoveTo(engine::Vec2 point);
    void Release();
    void Type(const std::string& text);

    /// The app leaves for that long, without frames, and returns.
    void Background(double seconds);
    void Shot(const std::filesystem::path& file);

private:
    void Send(platform::InputEvent::Kind kind);

    VirtualFrontEnd frontEnd;
    app::Eonfront game;
    engine::Vec2 finger{0};
    bool started = false;
    bool up = false; ///< Whether the game's scene has been reached, after which an error is the script's to show.
};

} // namespace playtest
