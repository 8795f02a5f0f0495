/*
 * Plays whole games at chosen clock times and checks what the reward calendars pay and show. Saved
 * progress carries over a relaunch, so the launches of a test build on one another and their order
 * matters. The waits give a calendar's animation time to end before its reward is read.
 */
#include "support/GameTest.h"

namespace game {
namespace {

class DailyRewardTest : public support::GameTest {
protected:
    void SetUp() override {
        withDailyRewards = true;
        Play("set Current_Age 1\nset Number_Of_Time_Play_Battle 10");
    }

    // The clock is set before StartGame, so that the calendar already opens on the new date.
    void LaunchAt(const std::string& dateTime) {
        Relaunch();
        SetClock(dateTime);
        StartGame();
    }
};

TEST_F(DailyRewardTest, OneDayIsCollectedForEachDateOnWhichThePlayerComes) {
    LaunchAt("2027-03-09T23:00:00");
    Play("wait 2\nexpect Daily_Reward_Recruit_Day_1_Collected 1\nexpect Gems \"80\"");

    // Both times fall on the date already paid, the second of them earlier than the first launch;
    // the gems stay at 80.
    for (const char* tooSoon : {"2027-03-09T23:58:00", "2027-03-09T00:00:00"}) {
        LaunchAt(tooSoon);
        EXPECT_FALSE(IsShown("RecruitCalendar"));
        Play("tap RecruitCalendarButton\nwait 2\nexpect Gems \"80\"");
        EXPECT_TRUE(IsShown("Day1/BlackBackground"));
        EXPECT_FALSE(IsShown("Day2/BlackBackground"));
    }

    LaunchAt("2027-03-10T00:00:00");
    Play("wait 2\nexpect PurpleTicket \"3\"");
    // Almost six weeks away still bring one day, the third.
    LaunchAt("2027-04-20T10:00:00");
    Play("wait 2\nexpect Daily_Reward_Recruit_Day_3_Collected 1");
    EXPECT_FALSE(IsShown("Day4/BlackBackground"));
}

TEST_F(DailyRewardTest, ClosingDuringTheAnimationLeavesTheDayForTheNextOpening) {
    StartGame();
    Play("wait 0.5\ntap RecruitCalendar/CloseButton\nwait 2");
    EXPECT_EQ(TextOf("GemCounter/QuantityText"), "0");
    Play("tap RecruitCalendarButton\nwait 2\nexpect Gems \"80\"");
}

TEST_F(DailyRewardTest, TwoCalendarsPayInTurnAndAFinishedOneIsGone) {
    Play("set Current_Timeline 1\nset Number_Of_Time_Play_Battle 30");
    // Days 1 to 6 count as collected, which leaves the seventh to pay.
    for (int day = 1; day < 7; ++day) Play("set Daily_Reward_Recruit_Day_" + std::to_string(day) + "_Collected 1");
    LaunchAt("2027-03-09T10:00:00");
    Play("wait 2\nexpect BlueGem \"120\"\ntap VeteranCalendar/CloseButton\nwait 2");
    Play("expect Gems \"400\"\nexpect PurpleTicket \"8\"\nexpect EnhancementPotion \"250\"");

    LaunchAt("2027-03-10T10:00:00");
    Play("wait 2\ntap VeteranCalendar/CloseButton\nwait 1");
    EXPECT_FALSE(IsShown("RecruitCalendar"));
    EXPECT_FALSE(IsShown("RecruitCalendarButton"));
    EXPECT_TRUE(IsShown("VeteranCalendarButton"));
}

} // namespace
} // namespace game
