/// The whole game on a scratch profile, with the shipped data. Set preferences and settings first, then call StartGame.
#pragma once

#include "desktop/Log.h"
#include "game/core/GameComponent.h"
#include "playtest/Player.h"
#include "support/Scratch.h"

#include <gmock/gmock.h>

namespace support {

class GameTest : public testing::Test {
protected:
    GameTest();

    /// Loads the first scene, with the story, the tutorials, the new-feature panels and today's calendars behind the
    /// player.
    void SkipIntroductions();
    /// Runs through the loading screen to the home page, with nothing in front of it.
    void StartGame();
    /// Quits and wires the game again on the same profile; the wall clock carries on.
    void Relaunch();
    /// Relaunch, then StartGame.
    void Restart();

    void Wait(double seconds) { player->Wait(seconds); }
    /// Plays lines of a playtest script.
    void Play(const std::string& script);
    /// Starts the chosen battle and sends the first ally whenever there is food, until the payout is offered.
    void PlayBattle();
    /// Watches the test ad that is showing to its end, and closes it.
    void WatchAd() { Play("until AdFinishButton\ntap AdFinishButton\nwait 0.2"); }
    /// Lays YAML over the settings until the next Relaunch.
    static void Configure(const std::string& yaml);
    /// Moves the wall clock.
    void SetClock(const std::string& dateTime);

    static bool IsShown(const std::string& name);
    /// What the first visible text of that name or path shows; "" when there is none.
    static std::string TextOf(const std::string& name);
    /// The first visible node of that name or path.
    static engine::Node& NodeNamed(const std::string& name);
    /// The part of the screen that the first visible node of that name covers, as if it were not turned.
    static engine::Rect ScreenRectOf(const std::string& name) { return ScreenRectOf(NodeNamed(name)); }
    static engine::Rect ScreenRectOf(const engine::Node& node);
    static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    }

    bool withDailyRewards = false; ///< Lets StartGame leave the calendars to open by themselves.
    ScratchFolder profile;
    desktop::LogCapture log;
    app::Options options;
    std::optional<playtest::Player> player;
};

} // namespace support
