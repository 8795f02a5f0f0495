/*
 * Drives the whole game through a playtest::Player and reads the result off the visible nodes. The
 * constructor makes the player but does not start it, which leaves room to set preferences;
 * StartGame then starts it, clears the introductions and waits for the home page. Relaunch
 * replaces the player with one made from the same options, so the profile and the seed carry over.
 */
#include "support/GameTest.h"

#include "engine/assets/Blueprints.h"
#include "engine/assets/DataFolder.h"
#include "game/calendars/DailyRewardPopup.h"
#include "game/core/DataController.h"
#include "game/core/TimeController.h"
#include "game/ui/PopupController.h"
#include "playtest/Screen.h"
#include "playtest/Script.h"
#include "support/Opening.h"

#include <iostream>
#include <sstream>

namespace support {

using namespace engine;

GameTest::GameTest() {
    desktop::SetLogLevel(platform::LogLevel::Warning);
    options.profile = profile.path;
    options.seed = 1;
    player.emplace(options);
}

void GameTest::SkipIntroductions() {
    player->Start();
    // Storing the next midnight puts today's reward out of reach, so no calendar opens by itself.
    // The controllers are read after Start for this reason.
    for (const game::DailyRewardPopup* calendar : game::POPUP->dailyRewardPopups)
        if (!withDailyRewards)
            Prefs().SetString("Daily_Reward_" + calendar->id + "_Last_Time_Can_Collect_Reward",
                              FormatDateTime(game::TIME_CONTROLLER->NextMidnight()));
    SkipOpening();
}

void GameTest::StartGame() {
    SkipIntroductions();
    game::POPUP->isShowNewVersionPopup = true;
    if (!player->WaitUntil([] { return Scenes().CurrentName() == "Game"; }, 10))
        throw std::runtime_error("the game did not start");
    Wait(0.1);
}

void GameTest::Relaunch() {
    // The clock belongs to the player, and emplace destroys the old player before it makes the new
    // one, so the time has to be saved first.
    const DateTime now = DeviceNow();
    player.emplace(options);
    player->Clock().SetNow(now);
}

void GameTest::Restart() {
    Relaunch();
    StartGame();
}

void GameTest::Play(const std::string& script) {
    std::istringstream lines(script);
    playtest::Script(*player, std::cout, options.seed).Run(lines);
}

void GameTest::PlayBattle() {
    player->Tap("BattleButton");
    // Gives up after 2400 steps of 0.25 s, ten minutes of play. Running out ends the loop quietly,
    // so the script below asks for the button again.
    for (int step = 0; step < 2400 && !IsShown("X2CoinButton"); ++step) {
        for (const Node* button : playtest::FindVisible("SpawnButton0"))
            if (playtest::IsTappable(*button)) player->Tap(*button);
        Wait(0.25);
    }
    Play("until X2CoinButton 0\nwait 1");
}

void GameTest::Configure(const std::string& yaml) {
    GameData().OverrideSettings(yaml, "the test");
}

void GameTest::SetClock(const std::string& dateTime) {
    // Throws std::bad_optional_access when the text is not a date.
    player->Clock().SetNow(TryParseDateTime(dateTime).value());
}

bool GameTest::IsShown(const std::string& name) {
    return !playtest::FindVisible(name).empty();
}

std::string GameTest::TextOf(const std::string& name) {
    // Passes over visible nodes without a Text, so "" can also mean that the name was found but
    // shows no text.
    for (const Node* node : playtest::FindVisible(name))
        if (const auto* text = node->GetComponent<Text>()) return text->GetText();
    return "";
}

Node& GameTest::NodeNamed(const std::string& name) {
    const std::vector<Node*> nodes = playtest::FindVisible(name);
    if (nodes.empty()) throw std::runtime_error(name + " is not on the screen");
    return *nodes.front();
}

Rect GameTest::ScreenRectOf(const Node& node) {
    const Affine world = node.WorldTransform();
    const Rect local = node.LocalRect();
    const Vec2 a = world * local.min, b = world * local.max;
    // A mirrored node swaps its corners: x from 0 to 2 at a scale of -1 gives 0 and -2, which must
    // become -2 to 0 for Overlap to work.
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

} // namespace support
