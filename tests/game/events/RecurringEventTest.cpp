/*
 * Plays battles and the shop of a recurring event and checks its currency, score and spawn chance.
 * The fixture stores an age at which one event is open, and Fight cuts the battle to one enemy, so
 * an additional enemy must be the event's own. Progress is set before the game starts, then read
 * back from storage with expect steps.
 */
#include "game/events/RecurringEvent.h"

#include "game/battle/BattleController.h"
#include "game/campaign/Timeline.h"
#include "game/core/DataController.h"
#include "game/items/Resource.h"
#include "game/units/BaseUnit.h"
#include "game/units/Enemy.h"
#include "support/GameTest.h"

namespace game {
namespace {

class RecurringEventTest : public support::GameTest {
protected:
    /// Only the ninja event is open at this age.
    RecurringEventTest() { Play("set Current_Age 3\nset Current_Battle_Index 3\nset Base_Health_Level 60"); }

    static RecurringEvent& Ninja() { return *RECURRING_EVENT->events[0]; }
    /// Two seconds into a battle whose one wave is one enemy.
    void Fight() {
        // Changes the battles of the timeline in use, so the game must have started, and must do
        // so before the tap that begins the battle.
        for (EnemyWaveOfAge& battle : DATA->TimelineInUse().enemyWave.ages) battle.waves = {{0, 1, 0.5f}};
        Play("tap BattleButton\nwait 2");
    }
};

TEST_F(RecurringEventTest, ItsEnemyDropsCurrencyAndABattleFeedsOnlyOpenEvents) {
    Play("set Ninja_Event_Enemy_Character_Spawn_Percent 99");
    StartGame();
    Fight();
    const std::vector<Enemy*> enemies = BATTLE->enemies.Snapshot<Enemy>();
    // One enemy comes from the wave and the other from the event, whose chance was set to 99
    // percent.
    ASSERT_EQ(enemies.size(), 2);
    for (Enemy* enemy : enemies) enemy->Die();
    EXPECT_THAT(Ninja().resource->Quantity(), testing::AnyOf(3, 4, 5));
    BATTLE->baseEnemy->Die();
    Play("expect Ninja_Event_Score \"4\"\nexpect Ninja_Event_Enemy_Character_Spawn_Percent 17\nexpect "
         "Serum_Event_Score \"\"");
}

TEST_F(RecurringEventTest, AMissRaisesTheChanceAndAnEarlierBattleSendsNothing) {
    Play("set Ninja_Event_Enemy_Character_Spawn_Percent 0\nset Ninja_Event_Score \"45\"");
    StartGame();
    // An earlier battle leaves both the chance and the score untouched, even though it is fought
    // like the newest one.
    Play("tap PreviousBattleButton");
    Fight();
    Play("expect Ninja_Event_Enemy_Character_Spawn_Percent 0\nexpect Ninja_Event_Score \"45\"");
    Restart();
    // The restart selects the newest battle again. This time the chance rises from 0 to 10 after
    // the miss, and the score falls by 20, from 45 to 25.
    Fight();
    Play("expect Ninja_Event_Enemy_Character_Spawn_Percent 10\nexpect Ninja_Event_Score \"25\"");
    // With a chance of 0 the event sends no enemy, which leaves the one from the wave.
    EXPECT_EQ(BATTLE->enemies.Snapshot<Enemy>().size(), 1);
}

TEST_F(RecurringEventTest, TheBubblePausesTheBattleAndPaysForAnAd) {
    Play("set Ninja_Event_Score \"20\"\nset Ninja_Event_Enemy_Character_Spawn_Percent 0");
    StartGame();
    Fight();
    // A score of 20 is enough for the bubble to appear within five seconds of the battle's start.
    // The 12 seconds after the tap show that the pause does not run out by itself.
    Play("wait 3\ntap Bubble\nwait 12");
    EXPECT_EQ(Time().scale, 0);
    Play("tap CollectRewardButton\nuntil AdFinishButton\ntap AdFinishButton\nwait 3");
    // The amount varies, so the test checks the range of 10 to 15 and not one value.
    EXPECT_THAT(Ninja().resource->Quantity(), testing::AllOf(testing::Ge(10), testing::Le(15)));
    EXPECT_EQ(Time().scale, 1);
    EXPECT_FALSE(Scenes().Root().Find("FlyingReward"));
}

TEST_F(RecurringEventTest, TheShopExplainsItselfOnceSellsAndClosesWithTheWindow) {
    Play("set EventNinjaScroll \"15\"");
    // The clock starts 20 seconds before the new year. The shop steps have to fit in before the
    // event closes, and the last wait has to carry the clock past its end.
    SetClock("2029-12-31T23:59:40");
    StartGame();
    // Entry1 cannot be bought and leaves the 15 scrolls alone, while Entry0 takes all 15 and gives
    // 40 gems. The shop is then closed and opened again for the next check.
    Play("tap NinjaEventButton\nwait 0.6\ntap UnderstoodButton\ntap Entry1/BuyButton\nexpect EventNinjaScroll \"15\"\n"
         "tap Entry0/BuyButton\nexpect EventNinjaScroll \"0\"\nexpect Gems \"40\"\n"
         "tap CloseButton\nwait 0.5\ntap NinjaEventButton\nwait 0.6");
    // On the second opening the main view is there without a tap on UnderstoodButton, so the
    // explanation came up just once.
    EXPECT_TRUE(IsShown("MainUi"));
    Wait(15);
    // Nothing is tapped during the wait: the open shop closes by itself, and its button goes with
    // it.
    EXPECT_FALSE(IsShown("MainUi"));
    EXPECT_FALSE(IsShown("NinjaEventButton"));
}

} // namespace
} // namespace game
