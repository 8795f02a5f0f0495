/*
 * Runs the daily missions from chosen lists and from real draws. A list is a row of ids worked
 * through in order, and progress goes to the current one alone until it is complete. StartWith
 * writes the list, the amounts and the time of the next reset before the game starts, since a
 * reset time already past would bring a new draw. The tests then earn, fight, restart or cross
 * midnight, and read the progress from the bar or from the saved values.
 */
#include "game/ads/AdsController.h"
#include "game/battle/BattleController.h"
#include "game/core/DataController.h"
#include "game/items/Resource.h"
#include "game/missions/DailyMissionController.h"
#include "game/units/BaseUnit.h"
#include "support/GameTest.h"

#include <set>

namespace game {
namespace {

class DailyMissionTest : public support::GameTest {
protected:
    /// Starts on a day whose list has been drawn, with every mission asking for `required`.
    void StartWith(const std::string& ids, int required) {
        // The next reset is the coming midnight, ten minutes after the clock set below, so the
        // list written here is kept.
        Play("set Number_Of_Time_Play_Battle 4\nset Daily_Missions_Time_Reset \"2027-03-10T00:00:00\"");
        Prefs().SetString("Daily_Missions_Id_Today", ids);
        for (const char* name : {"Earn_Coins", "Kill_Enemies", "Spawn_Allies", "Spawn_Ally_0", "Watch_Ads"})
            Prefs().SetString(std::string("Daily_Mission_Progress_Required_") + name, std::to_string(required));
        SetClock("2027-03-09T23:50:00");
        StartGame();
    }

    // Adds to the coins directly, with no button or callback, as the shortest way to make the
    // earning mission count.
    static void Earn(std::int64_t coins) { DATA->coin->Add(coins, nullptr, nullptr, {}, ""); }
};

TEST_F(DailyMissionTest, ANewPlayerHasNone) {
    StartGame();
    Earn(10);
    EXPECT_FALSE(IsShown("DailyMissionUI"));
    EXPECT_TRUE(DAILY_MISSION->DailyMissionsIdToday().empty());
}

TEST_F(DailyMissionTest, OnlyTheCurrentMissionCountsAndTheBarGoesAfterTheLast) {
    // The ad mission comes first and the coins second, so the 50 coins earned now count for
    // neither: the second mission still stands at 0/1 after the restart.
    StartWith("6_0", 1);
    Earn(50);
    EXPECT_ANY_THROW(Play("tap CollectRewardsButton"));
    // The callbacks are empty because the mission has to count the ad by itself, whoever asked for
    // it.
    ADS->ShowRewardedAd({}, {}, "x2_speed");
    WatchAd();
    Play("tap CollectRewardsButton\nexpect Gems \"60\"\nexpect Daily_Mission_Watch_Ads_Complete 1");

    Restart();
    EXPECT_EQ(TextOf("MissionsIndexText"), "Daily mission 2/2");
    EXPECT_EQ(TextOf("MissionProgressText"), "Earn coins: 0/1");
    Earn(50);
    EXPECT_EQ(TextOf("MissionProgressText"), "Earn coins: 1/1");
    Play("tap CollectRewardsButton");
    EXPECT_FALSE(IsShown("DailyMissionUI"));
}

TEST_F(DailyMissionTest, ABattleCountsItsSpawnsAndKills) {
    StartWith("3_1", 1);
    Play("tap BattleButton\nwait 17\ntap SpawnButton0\nexpect Daily_Mission_Progress_Spawn_Ally_0 \"1\"");
    // Completes the spawning mission without its reward, and Init then moves on to the kills while
    // the battle goes on.
    DAILY_MISSION->currentDailyMission->SetMissionComplete(true);
    DAILY_MISSION->Init();
    Play("wait 25\nexpect Daily_Mission_Progress_Kill_Enemies \"1\"");
}

TEST_F(DailyMissionTest, ABattlesPayoutCountsAlikeWhenTheReloadPaysItAndWhenTheNextStartDoes) {
    StartWith("0", 100);
    for (const bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "paid at the next start" : "paid by the reload");
        Play("tap BattleButton\nwait 1");
        // Losing the base ends the battle at once, with the same payout in both rounds.
        BATTLE->baseAlly->Die();
        Play("until LosePopup/ExitButton\nwait 0.6\ntap LosePopup/ExitButton");
        // Without the quit the scene's reload has 2.5 seconds to pay. With it the game restarts
        // before that, and the payout must come from the next start.
        quit ? Restart() : Wait(2.5);
        // Progress adds up over the two battles of 12 coins. A payout lost or paid twice would
        // miss the 24.
        Play(fmt::format("expect Daily_Mission_Progress_Earn_Coins \"{}\"", quit ? 24 : 12));
    }
}

TEST_F(DailyMissionTest, MidnightDrawsANewListWhileTheGameRuns) {
    StartWith("0", 5);
    Earn(5);
    SetClock("2027-03-09T23:59:57");
    // Two seconds from 23:59:57 still belong to the old day, and the next two pass midnight.
    Wait(2);
    EXPECT_EQ(TextOf("MissionProgressText"), "Earn coins: 5/5");
    Wait(2);
    // The old list held one mission, so 1/5 can come only from a new draw. The five coins counted
    // before must not carry over to it.
    EXPECT_EQ(TextOf("MissionsIndexText"), "Daily mission 1/5");
    Play("expect Daily_Mission_Progress_Earn_Coins \"0\"");

    const std::vector<int> drawn = DAILY_MISSION->DailyMissionsIdToday();
    // A list drawn today is saved with its reset time, so a restart must bring back the same ids
    // in the same order.
    Restart();
    EXPECT_EQ(DAILY_MISSION->DailyMissionsIdToday(), drawn);
}

TEST_F(DailyMissionTest, ADrawHasFiveMissionsInRangeWithThoseThatMayBeOutOfReachLast) {
    StartWith("", 0);
    DATA->AddNewAllyOpenedId(1);
    std::map<int, std::set<std::int64_t>> amounts;
    std::set<int> firsts;
    // Enough draws for both ends of each range to turn up, since the checks below ask for the
    // exact least and most.
    for (int day = 0; day < 400; ++day) {
        Prefs().SetString("Daily_Missions_Time_Reset", "");
        DAILY_MISSION->Init();
        const std::vector<int> ids = DAILY_MISSION->DailyMissionsIdToday();
        // A mission drawn twice would make the set smaller than five.
        ASSERT_EQ(std::set(ids.begin(), ids.end()).size(), 5u);
        // Mission 5 ranks last, 6 before it, and the rest share rank 0 and may stand in any order:
        // 3, 0, 4, 6, 5 passes, while 5 ahead of 6 fails.
        ASSERT_TRUE(std::ranges::is_sorted(ids, {}, [](int id) { return id == 5 ? 2 : id == 6 ? 1 : 0; }));
        firsts.insert(ids[0]);
        for (const int id : ids) amounts[id].insert(DAILY_MISSION->dailyMissions[id]->ProgressRequired());
    }
    // The five ordinary missions each come first in some draw, so the order among them is not
    // fixed.
    EXPECT_EQ(firsts, (std::set{0, 1, 2, 3, 4}));
    // Each row is an id, its least and its most amount. Mission 6 asks for 5 in each draw that has
    // it.
    const std::int64_t ranges[][3] = {{1, 16, 30}, {2, 16, 30}, {3, 6, 20}, {4, 2, 16}, {5, 2, 16}, {6, 5, 5}};
    for (const auto& [id, least, most] : ranges) {
        EXPECT_EQ(*amounts[int(id)].begin(), least) << id;
        EXPECT_EQ(*amounts[int(id)].rbegin(), most) << id;
    }
    // The coin mission asks for the same amount in all draws, a positive multiple of 20.
    ASSERT_EQ(amounts[0].size(), 1u);
    EXPECT_GT(*amounts[0].begin(), 0);
    EXPECT_EQ(*amounts[0].begin() % 20, 0);
}

} // namespace
} // namespace game
