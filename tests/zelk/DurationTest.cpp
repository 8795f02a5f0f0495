/*
 * Checks how play time is counted, kept between runs and reported. Tests move time with Play and
 * Background: the first counts as play, the second only if the pause was marked beforehand. Counts
 * survive a new launch through the preferences, which some tests fill or read directly.
 */
#include "ZelkTest.h"
#include "zelk/ZelkInitialization.h"
#include "zelk/core/duration/PlayTime.h"

namespace zelk {
namespace {

using DurationTest = ZelkTest;

TEST_F(DurationTest, ALevelCountsItsForegroundTimeAcrossRuns) {
    Launch();
    ZelkAnalytics::LevelLog("dropped", LevelTrackingStatus::start, "", "", "");
    // Starting a second level discards the first, which then ends with 0. The mini-game's count
    // runs beside it: 30 + 10 seconds, without the 3600 in the background.
    ZelkAnalytics::LevelLog("0_1", LevelTrackingStatus::start, "", "", "");
    ZelkLevelMiniGameDuration::StartLevel("Dungeon", "2");
    Play(30);
    Background(3600);
    Play(10);
    EXPECT_EQ(ZelkLevelDuration::EndLevel("dropped"), 0);

    Restart();
    // Loading the settings without playing on must not wipe the saved 40 seconds, to which the
    // next run adds 10.
    ZelkInitialization::LoadSettings(); // A run that ends before its first frame.

    Launch();
    EXPECT_EQ(engine::Prefs().GetString("zelk_level_mini_game_duration"), R"({"Dungeon_2":40.0})");
    Play(10);
    ZelkAnalytics::LevelLog("0_1", LevelTrackingStatus::win, "", "", "");
    EXPECT_THAT(AllEvents().back(), HasSubstr("currentLevel=0_1 levelStatus=win duration=50 "));
    EXPECT_EQ(ZelkLevelDuration::EndLevel("0_1"), 0);
    EXPECT_EQ(Core().GetTotalTimePlay(), 50);
}

TEST_F(DurationTest, SavedSecondsRoundToEvenAndADamagedSaveIsDropped) {
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4, and a huge value is capped.
    // In the other save one bad entry discards the good "a" as well, with a single error.
    engine::Prefs().SetString("DurationWatcher", R"({"a": 2.5, "b": 3.5, "c": 1e300})");
    engine::Prefs().SetString("zelk_task_duration", R"({"a": 1, "b": "x"})");
    Launch();
    EXPECT_EQ(DurationWatcher::GetInstance().End("a"), 2);
    EXPECT_EQ(DurationWatcher::GetInstance().End("b"), 4);
    EXPECT_EQ(DurationWatcher::GetInstance().End("c"), 1'000'000'000);
    EXPECT_FALSE(ZelkTaskQuestDuration::GetInstance().Exist("a"));
    EXPECT_THAT(log.Errors(), ElementsAre(StartsWith("ZelkDuration From Cache: ")));
}

TEST_F(DurationTest, SessionsAreReportedOnPauseAndQuitAndIncludeOnlyMarkedPauses) {
    AnswerLogin([](LoginResponse& response) { response.isNew = true; });
    Launch();
    Play(5);
    Background(100);
    Background(100); // A session of no seconds is not reported.
    Play(3);
    // The mark holds for one pause: its 12 seconds join the next 2 to make a session of 14, while
    // the pause after that is left out. The total is 5 + 3 + 14 + 1 = 23, the last second being
    // reported on quitting.
    Core().MarkAppPause();
    Background(12);
    Play(2);
    Background(100);
    Play(1);
    EXPECT_EQ(Core().GetTotalTimePlay(), 23);
    app.reset();

    std::vector<std::string> queries;
    for (const Request& request : server.Requests(SESSION_TIME))
        queries.push_back(request.target.substr(SESSION_TIME.size()));
    EXPECT_THAT(queries, ElementsAre("?duration=5&isFirstSessionTime=True", "?duration=3&isFirstSessionTime=False",
                                     "?duration=14&isFirstSessionTime=False", "?duration=1&isFirstSessionTime=False"));
}

} // namespace
} // namespace zelk
