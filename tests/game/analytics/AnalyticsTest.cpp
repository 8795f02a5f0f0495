/*
 * Plays battles and ads, moves currencies and then reads back what reached the three sinks: the
 * hosted backend's events, the attribution records and the queue sent to a local Zelk server. The
 * lists are compared whole and in order, so an extra, missing or moved report fails a test. The
 * server runs inside the fixture, and the player has to be started with its address and stopped
 * before it goes.
 */
#include "game/ads/AdsController.h"
#include "game/analytics/ZelkController.h"
#include "game/battle/BattleState.h"
#include "game/core/DataController.h"
#include "game/items/Resource.h"
#include "game/ui/GameStateController.h"
#include "platform/Device.h"
#include "platform/HostedBackend.h"
#include "standins/JsonLines.h"
#include "support/GameTest.h"
#include "support/Services.h"

#include <filesystem>
#include <fstream>

namespace game {
namespace {

using namespace testing;

// Builds the line expected for a queued event. The level_log events have another layout, without
// targetLevel, so the tests write those out in full.
std::string Queued(std::string_view name, std::string_view parameters, std::string_view level = "0_0") {
    return fmt::format("{} targetLevel={} {} group= subGroup= userType=f", name, level, parameters);
}

class AnalyticsTest : public support::GameTest {
protected:
    AnalyticsTest() {
        // The address must be in the options before the relaunch, as the player that the base
        // fixture made knows nothing of this server.
        options.services = server.Url();
        Relaunch();
    }
    // The server is a member of this class and the player belongs to the base, so by the order of
    // destruction the server would go first. Resetting the player here ends it while the server
    // can still answer.
    ~AnalyticsTest() override { player.reset(); }

    support::ZelkServer server;
};

TEST_F(AnalyticsTest, ABattleWithADoubledPayoutReachesAllThreeSinks) {
    Play("set Food_Production_Level 60");
    StartGame();
    PlayBattle();
    // Read before the popup is tapped, while the page still holds this battle's result, and
    // doubled for the ad: 30 collected coins have to arrive and be reported as 60.
    const std::int64_t coins = 2 * GAME_STATE->battleState->coinsCollected;
    Play("tap WinPopup/X2CoinButton\ntap AdClickButton");
    WatchAd();
    Wait(3);
    EXPECT_EQ(DATA->coin->Quantity(), coins);

    // One viewing is reported to the backend twice: the adviewed event comes before the level's
    // end and the adshow event after it. The payout is reported last, as a single earning of the
    // doubled amount.
    EXPECT_THAT(support::HostedEvents(),
                ElementsAre("level_start level_name=0_0", "track_level level_name=0_0 Start=1",
                            "first_win level_name=0_0 numValue=0", "track_level level_name=0_0 Win=1",
                            "ad_impression ad_platform=AppLovin ad_source=Test ad_unit_name=e0f0000000000001 "
                            "ad_format=REWARDED value=0.0125 currency=USD",
                            "track_ads_reward source=win_collect_x2_coin adviewed=1", "level_end level_name=0_0",
                            "track_ads_reward source=win_collect_x2_coin adshow=1",
                            fmt::format("earn_virtual_currency virtual_currency_name=Coin value={} item_name=win_popup",
                                        coins)));
    EXPECT_THAT(support::AttributionRecords(),
                ElementsAre("eon001", "applovin_max_sdk revenue=0.0125 currency=USD network=Test "
                                      "unit=e0f0000000000001 placement=win_collect_x2_coin"));
    // The queue gets three ads_log entries for one rewarded ad, in the order 2, 3, 1 and after the
    // revenue entry.
    const std::string ad = Queued("ads_log", "adType=2 adWhere=win_collect_x2_coin") + " actionType=";
    EXPECT_THAT(
        server.Events(*player),
        ElementsAre("level_log currentLevel=0_0 levelStatus=start duration=0 group= subGroup= userType=f",
                    StartsWith("level_log currentLevel=0_0 levelStatus=win "),
                    Queued("ad_impression_log", "adPlatform=AppLovin adSource=Test adType=REWARDED value=0.0125"),
                    ad + "2", ad + "3", ad + "1",
                    Queued("resource_log",
                           fmt::format("flowType=1 currency=Coin source= sourceDetail=win_popup amount={}", coins))));
}

TEST_F(AnalyticsTest, ACurrencyReportsOnlyWithAPlacementAndAGainOnlyAboveZero) {
    StartGame();
    // The first three calls must leave no trace: an amount of 0 is not reported even with a
    // placement, and amounts of 5 and 1 are not reported without one.
    DATA->gem->Add(0, nullptr, nullptr, {}, "nothing");
    DATA->gem->Add(5, nullptr, nullptr, {}, "");
    DATA->gem->Spend(1, nullptr, "");
    DATA->gem->Add(7, nullptr, nullptr, {}, "gift");
    // Nothing in this test gives out tickets first; the report carries the amount asked for, 250.
    DATA->purpleTicket->Spend(250, nullptr, "summon");
    EXPECT_THAT(support::HostedEvents(),
                ElementsAre("earn_virtual_currency virtual_currency_name=Gem value=7 item_name=gift",
                            "spend_virtual_currency virtual_currency_name=PurpleTicket value=250 item_name=summon"));
    EXPECT_THAT(
        server.Events(*player),
        ElementsAre(Queued("resource_log", "flowType=1 currency=Gem source= sourceDetail=gift amount=7"),
                    Queued("resource_log", "flowType=2 currency=PurpleTicket source= sourceDetail=summon amount=250")));
}

TEST_F(AnalyticsTest, OnlyAListedTestDeviceRestartsTheSdkInDevelopment) {
    StartGame();
    EXPECT_EQ(server.Requests("/api/auth/sdk/login").size(), 2u);
    EXPECT_FALSE(log.Contains("Zelk Environment: Development"));
    // The device's own id is known only at run time, so it is joined into the served list. The
    // restart that follows lets the game fetch the list.
    support::ServeRemoteConfig({{"deviceid_data", R"({"deviceId": [")" + Platform().device->Info().uniqueId + "\"]}"}});
    Restart();
    EXPECT_TRUE(log.Contains("Zelk Environment: Development"));
}

TEST_F(AnalyticsTest, EachMilestoneIsSentOnce) {
    StartGame();
    // Two rounds of 3 timelines with 7 battles make 42 turns and 168 calls, and the ad counts add
    // 15 more. Six records may come of them, so a repeated level in the second round must stay
    // silent.
    for (int round = 0; round < 2; ++round)
        for (int timeline = 0; timeline < 3; ++timeline)
            for (int battle = 0; battle < 7; ++battle) {
                ZELK_CONTROLLER->AdjustLogStartLevel_0_0(timeline, battle);
                ZELK_CONTROLLER->AdjustLogStartLevel_0_6(timeline, battle);
                ZELK_CONTROLLER->AdjustLogStartLevel_1_5(timeline, battle);
                ZELK_CONTROLLER->AdjustLogWinLevel_0_1(timeline, battle);
            }
    for (int count = 1; count < 16; ++count) ZELK_CONTROLLER->AdjustLogNumberRewardedAdsShowed(count);
    EXPECT_THAT(support::AttributionRecords(), ElementsAre("eon001", "eon002", "eon003", "eon004", "eon005", "eon006"));
}

TEST_F(AnalyticsTest, AnInterstitialReportsToTheQueueAloneAndAnAdWithoutAPlacementOnlyItsRevenue) {
    // Meets the local interstitial rules, without which the first ad below would not appear. It
    // also makes the level in the queue 1_0 instead of 0_0.
    Play("set Current_Timeline 1\nset Number_Of_Time_Play_Battle 99");
    StartGame();
    ADS->ShowInterstitial({}, "lose_collect_x1_coin");
    Play("tap AdClickButton");
    WatchAd();
    ADS->ShowRewardedAd({}, {}, "");
    Play("tap AdClickButton");
    WatchAd();
    // Both ads were clicked and watched, yet the backend and the attribution sink hold only what
    // the rewarded one reported.
    EXPECT_THAT(support::HostedEvents(), ElementsAre(StartsWith("ad_impression"), "track_ads_reward source= adviewed=1",
                                                     "track_ads_reward source= adshow=1"));
    EXPECT_THAT(support::AttributionRecords(), ElementsAre(Not(HasSubstr("placement"))));
    // An interstitial's entries come as 1, 2, 3. The rewarded ad without a placement adds no
    // ads_log at all, only its revenue at the end.
    const std::string ad = Queued("ads_log", "adType=1 adWhere=lose_collect_x1_coin", "1_0") + " actionType=";
    EXPECT_THAT(server.Events(*player), ElementsAre(ad + "1", ad + "2", ad + "3", StartsWith("ad_impression_log")));
}

TEST_F(AnalyticsTest, TheSinksKeepTheirNewestRecordsWithinTheirBound) {
    // Each sink is described by its file, a way to read it and a way to write record n, so one
    // loop can hold both to the same rules.
    const struct {
        const char* file;
        std::vector<std::string> (*records)();
        void (*record)(int n);
        const char* read; ///< How record n reads back.
    } sinks[] = {
        {"backend/analytics.jsonl", support::HostedEvents,
         [](int n) {
             Platform().backend->LogEvent("probe", {{"n", std::int64_t(n)}});
         },
         "probe n={}"},
        {"attribution.jsonl", support::AttributionRecords,
         [](int n) { Platform().attribution->TrackEvent(fmt::format("probe{}", n)); }, "probe{}"},
    };
    // Left by an older game, far past the bound.
    for (const auto& sink : sinks) {
        // The folder may not exist yet, and the stream closes at the end of each turn, so both
        // files are complete on disk before the game starts and finds them.
        std::filesystem::create_directories((profile.path / sink.file).parent_path());
        std::ofstream old(profile.path / sink.file);
        for (int n = 0; n < 5000; ++n) old << R"({"event":"old","n":)" << n << "}\n";
    }
    StartGame();
    // Has to be enough to push out all the old records, because the last check accepts only
    // probes.
    constexpr int LOGGED = 3000;
    for (const auto& sink : sinks) {
        SCOPED_TRACE(sink.file);
        for (int n = 0; n < LOGGED; ++n) sink.record(n);
        const std::uintmax_t bytes = std::filesystem::file_size(profile.path / sink.file);
        EXPECT_LE(bytes, standins::JsonLines::BOUND_BYTES);
        // The lower limit makes sure that trimming keeps a good part of the file instead of
        // starting it anew.
        EXPECT_GT(bytes, standins::JsonLines::BOUND_BYTES / 4);
        // Each line whole, and the newest without a gap.
        const std::vector<std::string> records = sink.records();
        // If 1000 records are left, the first must be number 2000 and the last 2999. A gap, a torn
        // line or an old record breaks the match at its place. The pattern differs by sink, so fmt
        // is told to take it at run time.
        for (std::size_t k = 0; k < records.size(); ++k)
            ASSERT_EQ(records[k], fmt::format(fmt::runtime(sink.read), LOGGED - records.size() + k));
    }
}

} // namespace
} // namespace game
