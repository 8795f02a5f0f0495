/*
 * Drives the mastery page through paying for an upgrade, waiting for it, finishing it with gems
 * and shortening it with ads. An upgrade in progress is held as the moment it started, so tests
 * put a node at a chosen number of seconds left by moving that moment back from the controller's
 * clock. The node assets are shared with the running game: what a test sets on them is what the
 * page shows once it is opened. Levels and unlocks are then read from the nodes or from the saved
 * values.
 */
#include "game/campaign/Timeline.h"
#include "game/core/DataController.h"
#include "game/core/TimeController.h"
#include "game/items/Resource.h"
#include "game/mastery/MasteryNode.h"
#include "game/units/Ally.h"
#include "game/unlocks/UnlockCondition.h"
#include "game/weapons/Weapon.h"
#include "support/GameTest.h"

namespace game {
namespace {

class MasteryTest : public support::GameTest {
protected:
    void SetUp() override {
        // Written before the start, so that the game begins with this age, these battles and this
        // money as its save.
        Play("set Current_Age 3\nset Number_Of_Time_Play_Battle 2\nset Coins \"1000000\"\nset Gems \"1000\"");
        SetClock("2027-03-09T10:00:00");
        StartGame();
    }

    static MasteryNode& NodeOf(const std::string& name) { return LoadAsset<MasteryNode>("mastery/" + name); }

    static void MasterPrerequisites(const MasteryNode& node) {
        // Raises just the nodes directly before this one, which is enough to lift its lock.
        for (MasteryNode* before : node.nodesRequireToUpgradeLevel) before->SetLevel(before->MaxLevel());
    }

    // Going by way of the battle tab makes the page open anew even where it was already showing.
    void OpenPage() { Play("tap BattleTab\nwait 0.2\ntap EvolutionTab\nwait 0.2\ntap MasterySubTab\nwait 0.1"); }

    /// Opens the page on a node's first upgrade, with that many seconds to go.
    MasteryNode& OpenUpgrading(const std::string& name, int secondsLeft) {
        MasteryNode& node = NodeOf(name);
        MasterPrerequisites(node);
        node.SetLevel(0);
        Play("tap BattleTab\nwait 0.2\ntap EvolutionTab\nwait 0.2");
        // The start is put back by the part already served: with a duration of 1000 seconds and 95
        // to go, it lies 905 seconds ago. This comes after the tab waits, so that they do not use
        // up any of the seconds asked for.
        node.SetUpgradeTime(TIME_CONTROLLER->GetDateTimeNow() -
                            std::chrono::seconds(node.UpgradeDuration() - secondsLeft));
        Play("tap MasterySubTab");
        return node;
    }
};

TEST_F(MasteryTest, AnUpgradeIsPaidFirstAndStrengthensAlliesOnlyOnceItsTimeIsUp) {
    // A reference to the stat on the age's own ally, so that Preview gives the value with whatever
    // mastery holds at the time of the call.
    const Stat& damage = DATA->AgeInUse().allies[0]->GetNode().GetComponentsInChildren<Weapon>().at(0)->damage;
    const float before = damage.Preview();
    MasteryNode& node = NodeOf("damage_1");
    // Read before the tap, while the node still stands at the level that is being paid for.
    const std::int64_t cost = node.ResourceRequireToUpgrade()->Amount();
    OpenPage();
    // The upgrade ends between 9.5 and 10.5 seconds. Here the coins are already gone while the
    // damage is unchanged; one second later the level and the bonus arrive together.
    Play("tap UpgradeLevelButton\nwait 9.5");
    EXPECT_EQ(DATA->coin->Quantity(), 1'000'000 - cost);
    EXPECT_EQ(damage.Preview(), before);

    Wait(1);
    Play("expect Damage_1_Mastery_Node_Level 1");
    EXPECT_FALSE(node.IsUpgrading());
    EXPECT_FLOAT_EQ(damage.Preview(), before * 1.05f);
    EXPECT_EQ(TextOf("ValueChangeText"), "5%");
    EXPECT_EQ(TextOf("CurrentLevelInforText"), "Ally damage +5%");
    EXPECT_EQ(TextOf("NextLevelInforText"), "Ally damage +<color=#01FF00>10</color>%");
}

TEST_F(MasteryTest, ThePanelSaysWhyANodeCannotBeUpgraded) {
    // Joins the names of all that is shown, so that a match with a single name also proves the
    // other four hidden.
    const auto status = [&](const std::string& tile) {
        Play("tap " + tile);
        std::string shown;
        for (const char* name :
             {"MaxLevelNotice", "LockedNotice", "BusyNotice", "UpgradeLevelButton", "SkipTimeButton"})
            if (IsShown(name)) shown += name;
        return shown;
    };
    NodeOf("damage_1").SetLevel(99);
    // Exactly the price of the health node: it can be bought, while the food node shows its button
    // but cannot be tapped for want of coins.
    DATA->coin->SetQuantity(NodeOf("health_1").ResourceRequireToUpgrade()->Amount());
    OpenPage();
    EXPECT_EQ(status("Damage1Node"), "MaxLevelNotice");
    EXPECT_EQ(status("SkillSlot2Node"), "LockedNotice");
    EXPECT_EQ(status("Food1Node"), "UpgradeLevelButton");
    EXPECT_ANY_THROW(Play("tap UpgradeLevelButton"));
    Play("tap Health1Node\ntap UpgradeLevelButton");
    // Another node's upgrade is now running, and this notice takes the place of the button that
    // the same node showed before.
    EXPECT_EQ(status("Food1Node"), "BusyNotice");
    EXPECT_EQ(status("Health1Node"), "SkipTimeButton");
}

TEST_F(MasteryTest, AFeatureNodeGoesOnWhileTheGameIsClosedAndOpensItsFeatureWhenThePageIsShown) {
    OpenUpgrading("skill_slot_2", 80);
    Relaunch();
    // An hour has passed for an upgrade that had 80 seconds left.
    SetClock("2027-03-09T11:00:00");
    StartGame();
    // Starting the game does not grant the feature, although the time is long over. The level and
    // the unlock come when the page is opened.
    EXPECT_FALSE(LoadAsset<UnlockCondition>("unlocks/skill_slot_2").Unlocked());
    OpenPage();
    Play("expect Skill_Slot_2_Mastery_Node_Level 1\nexpect Skill_Slot_2_Unlocked_By_Mastery \"True\"");
}

TEST_F(MasteryTest, AnUpgradeStartedWhileTheClockRanAheadTakesAtMostItsLengthOnceTheClockIsRight) {
    for (const char* name : {"damage_1", "skill_slot_2", "dungeon_skip"}) {
        SCOPED_TRACE(name);
        MasteryNode& node = NodeOf(name);
        MasterPrerequisites(node);
        node.SetLevel(0);
        SetClock("2100-01-01T10:00:00");
        node.SetUpgradeTime(TIME_CONTROLLER->GetDateTimeNow());
        // The start now lies some seventy years ahead of the clock. Taken as it stands, the
        // upgrade would last that long on top of its own length.
        SetClock("2027-03-09T10:00:00");
        OpenPage();
        const std::int64_t length = node.UpgradeDuration();
        EXPECT_EQ(TextOf("CounterTimeText"), DATA->FormatTimeSecond(length));
        const std::string price = TextOf("CompleteUpgradeButton/ResourceAmountText");
        // A price in digits alone is needed before it is turned into a number, which would throw
        // on other text. ASSERT ends the test here instead.
        ASSERT_THAT(price, testing::MatchesRegex("[0-9]+"));
        // At most thirty gems for each begun minute: a length of 600 seconds allows up to 330.
        EXPECT_LE(std::stoll(price), 30 * (length / 60 + 1));
        // Away from the page no countdown of its own runs: what is left counts from the start that was read.
        Play("tap BattleTab");
        Wait(double(length) + 1.5);
        OpenPage();
        EXPECT_EQ(node.Level(), 1);
        EXPECT_FALSE(node.IsUpgrading());
        Restart(); // Past the panel that a feature node opens.
    }
}

TEST_F(MasteryTest, FinishingAtOnceCostsThirtyForEachRoundedMinute) {
    // Halves go to the even minute: 90 seconds are 1.5 and cost two minutes, 150 are 2.5 and also
    // cost two, and 30 are 0.5 and cost nothing. 95 rounds up to two and 160 to three.
    for (const auto& [secondsLeft, price] : {std::pair(95, 60), {90, 60}, {150, 60}, {160, 90}, {30, 0}}) {
        // The player holds exactly the price, so the tap must succeed and leave nothing.
        DATA->gem->SetQuantity(price);
        MasteryNode& node = OpenUpgrading("damage_3", secondsLeft);
        EXPECT_EQ(TextOf("CompleteUpgradeButton/ResourceAmountText"), std::to_string(price)) << secondsLeft;
        Play("tap CompleteUpgradeButton");
        EXPECT_EQ(node.Level(), 1);
        EXPECT_EQ(DATA->gem->Quantity(), 0);
    }
    // The last round left no gems, and this one costs 60.
    OpenUpgrading("damage_3", 95);
    EXPECT_ANY_THROW(Play("tap CompleteUpgradeButton"));
}

TEST_F(MasteryTest, AnAdSkipsTenMinutesWithinTheDaysAllowance) {
    MasteryNode& node = OpenUpgrading("damage_4", 900);
    const DateTime started = node.UpgradeTime();
    Play("tap SkipTimeButton");
    WatchAd();
    // The ad moves the start back by 600 seconds, which leaves 300 of the 900. The second ad
    // covers more than that and finishes the node.
    EXPECT_EQ(node.UpgradeTime(), started - std::chrono::minutes(10));
    EXPECT_EQ(node.Level(), 0);
    Play("wait 2\ntap SkipTimeButton");
    WatchAd();
    EXPECT_EQ(node.Level(), 1);
    EXPECT_EQ(TextOf("CounterTimeText"), "");
    // Two of the day's five ads are used. The rest are taken away here, and the restart makes the
    // game read that.
    Play("expect Skip_Time_Mastery_Node_Button_Ads_Amount 3\nset Skip_Time_Mastery_Node_Button_Ads_Amount 0");

    Restart();
    OpenUpgrading("damage_4", 900);
    EXPECT_ANY_THROW(Play("tap SkipTimeButton"));
    // The first moment of the next day gives the full five back.
    SetClock("2027-03-10T00:00:00");
    OpenUpgrading("damage_4", 900);
    EXPECT_EQ(TextOf("AdsAmountText"), "5/5");
}

TEST_F(MasteryTest, AnAdThatLeavesNoTimeFinishesTheNodeAtOnce) {
    // Sets the time left while the ad shows, so that the skip is granted with exactly that much to go.
    const auto skipWith = [&](MasteryNode& node, int secondsLeft) {
        // Stops with the ad ready to be closed, so the start can be changed between the tap that
        // asked for the skip and the skip itself.
        Play("tap SkipTimeButton\nuntil AdFinishButton");
        node.SetUpgradeTime(TIME_CONTROLLER->GetDateTimeNow() -
                            std::chrono::seconds(node.UpgradeDuration() - secondsLeft));
        Play("tap AdFinishButton\nwait 0.2");
    };
    // Nothing left and one second too much skipped both have to finish the node, without leaving
    // it at zero or below.
    for (const int secondsLeft : {600, 599}) {
        MasteryNode& node = OpenUpgrading("damage_4", 900);
        skipWith(node, secondsLeft);
        EXPECT_EQ(node.Level(), 1) << secondsLeft;
        EXPECT_FALSE(node.IsUpgrading()) << secondsLeft;
        EXPECT_EQ(TextOf("CounterTimeText"), "") << secondsLeft;
    }
    MasteryNode& node = OpenUpgrading("damage_4", 900);
    // Leaves two seconds, which is enough to outlast the 0.2 that the helper waits, so the node is
    // seen still upgrading before it ends by its own countdown.
    skipWith(node, 602);
    EXPECT_EQ(node.Level(), 0);
    EXPECT_TRUE(node.IsUpgrading());
    Play("wait 2.5");
    EXPECT_EQ(node.Level(), 1);
}

TEST_F(MasteryTest, AnAdThatOutlastsTheCountdownDoesNothingMore) {
    // The two seconds run out during the ad. The node must go up one level and not two, and the ad
    // is not taken from the day's five.
    MasteryNode& node = OpenUpgrading("damage_1", 2);
    Play("tap SkipTimeButton");
    WatchAd();
    EXPECT_EQ(node.Level(), 1);
    Play("expect Skip_Time_Mastery_Node_Button_Ads_Amount 5");
}

} // namespace
} // namespace game
