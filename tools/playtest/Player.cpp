/*
 * Turns a finger's gestures into input events for a game that runs on a virtual clock. Press,
 * MoveTo and Release go through Send, which queues one event and runs one Frame, so the game
 * handles each before the next arrives. Frame moves the clock, steps the engine and then holds
 * virtual time while requests are in flight. Errors change meaning once the game's scene has been
 * reached.
 */
#include "playtest/Player.h"

#include "engine/graphics/Camera.h"
#include "engine/scene/SceneTree.h"
#include "playtest/Screen.h"
#include "zelk/core/ZelkCoreBase.h"

#include <thread>

namespace playtest {

using engine::Vec2;
using Kind = platform::InputEvent::Kind;

namespace {
constexpr double FRAME = 1.0 / VirtualFrontEnd::FRAMES_PER_SECOND;
constexpr int DRAG_FRAMES = 15;
/// The real time for which one frame waits on requests; a server that never answers cannot stop the run.
constexpr std::chrono::seconds LONGEST_REQUEST_WAIT(10);
} // namespace

Player::Player(const app::Options& options) : game(options, frontEnd.Services()) {}

void Player::Start() {
    // The flag is set before the attempt, so a start that threw is not tried again: later calls
    // return at once.
    if (std::exchange(started, true)) return;
    try {
        game.Start();
    } catch (const std::exception& error) {
        throw StartRefused(fmt::format("the game did not start: {}", error.what()));
    }
}

void Player::Frame() {
    Start();
    frontEnd.clock.Advance(FRAME);
    try {
        game.Engine().Step(float(FRAME));
    } catch (const std::exception& error) {
        // Until the scene named "Game" has been seen after a step, an error counts as a refused
        // start, which Script::Run passes on without blaming a line.
        if (up) throw;
        throw StartRefused(fmt::format("the game did not start: {}", error.what()));
    }
    up = up || engine::Scenes().CurrentName() == "Game";
    const auto isBusy = [&] {
        const zelk::ZelkCoreBase* sdk = zelk::ZelkCoreBase::GetInstance();
        return game.Http().IsBusy() || (sdk && sdk->IsSending());
    };
    if (!isBusy()) return;
    // This deadline runs on the real clock, while the virtual one stays put, so a slow answer
    // costs the game no time.
    const auto deadline = std::chrono::steady_clock::now() + LONGEST_REQUEST_WAIT;
    while (isBusy() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        game.Http().Poll();
    }
    game.Http().CancelAll();
}

void Player::Wait(double seconds) {
    // Rounded to whole frames: 0.2 s is 12 frames, and less than half a frame runs none.
    for (auto frames = std::llround(seconds / FRAME); frames > 0; --frames) Frame();
}

bool Player::WaitUntil(const std::function<bool()>& condition, double seconds) {
    Start();
    // The condition is tested before the frames left, so it gets one check even at 0 s and a last
    // one after the final frame.
    for (auto frames = std::llround(seconds / FRAME); !condition(); --frames) {
        if (frames <= 0) return false;
        Frame();
    }
    return true;
}

void Player::Until(const std::string& name, double seconds) {
    if (!WaitUntil([&] { return !FindVisible(name).empty(); }, seconds))
        throw std::runtime_error(fmt::format("{} did not appear within {} s", name, seconds));
}

void Player::Tap(const std::string& name) {
    Start();
    const std::vector<engine::Node*> nodes = FindVisible(name);
    if (nodes.empty()) throw std::runtime_error(name + " is not on the screen");
    const auto tappable = std::ranges::find_if(nodes, [](const engine::Node* node) { return IsTappable(*node); });
    // With no tappable match the first one is passed on, so that the other overload throws and
    // says whether it is covered or switched off.
    Tap(tappable != nodes.end() ? **tappable : *nodes.front());
}

void Player::Tap(const engine::Node& node) {
    const std::optional<Vec2> point = ReachablePoint(node);
    if (!point) throw std::runtime_error(node.Path() + " is covered");
    if (!IsTappable(node)) throw std::runtime_error(node.Path() + " is switched off");
    Tap(*point);
}

void Player::Tap(Vec2 point) {
    Press(point);
    Release();
}

void Player::Drag(Vec2 from, Vec2 to) {
    Press(from);
    // Frame 1 is already a fifteenth of the way and frame 15 lands exactly on the end point.
    for (int frame = 1; frame <= DRAG_FRAMES; ++frame) MoveTo(engine::Lerp(from, to, float(frame) / DRAG_FRAMES));
    Wait(0.2); // The finger rests, so that nothing is flung.
    Release();
}

void Player::Press(Vec2 point) {
    finger = point;
    Send(Kind::PointerDown);
}

void Player::MoveTo(Vec2 point) {
    finger = point;
    Send(Kind::PointerMove);
}

void Player::Release() {
    Send(Kind::PointerUp);
}

void Player::Type(const std::string& text) {
    frontEnd.input.Push({.kind = Kind::Text, .text = text});
    Frame();
}

void Player::Background(double seconds) {
    // Queued without a frame, so that the game gets it in the same step as the pause. The clock
    // then jumps in one go, and the whole absence shows in the step that brings the app back.
    frontEnd.input.Push({Kind::FocusLost});
    Send(Kind::Paused);
    frontEnd.clock.Advance(seconds);
    frontEnd.input.Push({Kind::Resumed});
    Send(Kind::FocusGained);
}

void Player::Shot(const std::filesystem::path& file) {
    Start();
    // Draws without a step, so once the game has started a picture takes no virtual time.
    game.Engine().Draw();
    frontEnd.display.SavePng(file);
}

void Player::Send(Kind kind) {
    // The finger is kept in screen points and converted at each send; Release has no point of its
    // own and lifts where the finger last was.
    const Vec2 point = engine::ScreenToWindow() * finger;
    frontEnd.input.Push({kind, point.x, point.y});
    Frame();
}

} // namespace playtest
