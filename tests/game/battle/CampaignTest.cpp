/*
 * Plays campaign battles from the first wave to the payout and checks what each one leaves behind:
 * coins, chests, play counts, unlocked battles and ages. Most tests call Fight, which puts chosen
 * waves in place of the battle's own, then hurt units directly so that the result does not depend
 * on how the fighting goes. Collect takes the payout and waits out the reload. The last test goes
 * through all timelines and compares base health with enemy damage.
 */
#include "game/battle/BattlePopups.h"
#include "game/battle/BattleState.h"
#include "game/battle/BattleUI.h"
#include "game/campaign/Timeline.h"
#include "game/chests/BattleChest.h"
#include "game/core/DataController.h"
#include "game/core/RemoteDocument.h"
#include "game/items/Resource.h"
#include "game/ui/GameStateController.h"
#include "game/units/BaseUnit.h"
#include "game/units/Character.h"
#include "game/units/Enemy.h"
#include "support/GameTest.h"
#include "support/Services.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <nlohmann/json.hpp>

namespace game {
namespace {

class CampaignTest : public support::GameTest {
protected:
    /// Starts the chosen battle, with these waves in place of its own.
    void Fight(std::vector<EnemyWave> waves = {}) {
        // Has to come before the tap that starts the battle. With no argument the battle has no
        // waves, so nothing but the test itself does damage.
        DATA->TimelineInUse().enemyWave.ages[GAME_STATE->battleState->battleIdChoose].waves = std::move(waves);
        Play("tap BattleButton");
    }
    // The share is of the unit's full health, not of what is left: two blows of 0.5 bring it down,
    // and a share above 1 is more than it has.
    static void Damage(Unit& unit, float share) {
        unit.TakeDamage(unit.health.GetCalculatedBaseValue() * share, false);
    }
    void Collect(const std::string& popup) {
        // The waits let the popup settle before the tap and the reload finish after it, so the
        // caller finds the next page ready.
        Play(fmt::format("until {0}/ExitButton\nwait 0.6\ntap {0}/ExitButton\nwait 2.5", popup));
    }
    static std::int64_t Food() { return BATTLE->battleUI->currentFood; }
};

TEST_F(CampaignTest, WavesAndFoodRunOnTheirClocksAndFoodBuysAllies) {
    Play("set Food_Production_Level 16\nset Current_Age 1\nset Current_Battle_Index 1"); // Half a unit a second.
    StartGame();
    // Given before the battle, so it must not carry over: the fight starts with 2.
    BATTLE->ChangeFood(50);
    // A wave is an enemy kind, a count and the seconds before it comes. Three enemies come after 2
    // s. The second wave has none but still takes its second, so the last wave comes at 3 s
    // although its own delay is 0.
    Fight({{0, 3, 2}, {1, 0, 1}, {2, 1, 0}});
    EXPECT_EQ(Food(), 2);
    // The ally costs 3 and there are only 2 whole units yet. At 2.1 s there are 2 + 0.5 * 2.1 =
    // 3.05, so the same tap works, and a second later the food still reads 0.
    EXPECT_THROW(Play("wait 0.5\ntap SpawnButton0"), std::runtime_error);
    Wait(1.4);
    EXPECT_EQ(BATTLE->enemies.Snapshot<Enemy>().size(), 0);
    Wait(0.2);
    EXPECT_EQ(BATTLE->enemies.Snapshot<Enemy>().size(), 3);
    Play("tap SpawnButton0\nwait 1");
    EXPECT_EQ(BATTLE->enemies.Snapshot<Enemy>().size(), 4);
    EXPECT_EQ(BATTLE->allies.size(), 2);
    EXPECT_EQ(Food(), 0);
    EXPECT_FALSE(IsShown("SpawnButton1"));
}

TEST_F(CampaignTest, AWaveDocumentMustNameTheEnemiesOfItsOwnBattle) {
    StartGame();
    Timeline& timeline = DATA->TimelineInUse();
    // A reference into the timeline, so resizing it changes what the document is checked against.
    // The copy below brings the shipped list back before each case.
    std::vector<Template<Enemy>>& enemies = timeline.ages[0]->enemies;
    const std::vector<Template<Enemy>> shipped = enemies;
    // Enemies are numbered from 0, so with 2 kinds 1 is the highest number accepted, and with 4
    // kinds it is 3.
    const std::tuple<std::size_t, int, bool> cases[] = {{2, 1, true}, {2, 2, false}, {4, 3, true}, {4, 4, false}};
    for (const auto& [kinds, enemy, accepted] : cases) {
        enemies = shipped;
        enemies.resize(kinds, shipped[0]);
        // Starts from the local document and replaces only the first battle, so a refusal can come
        // from nothing but the enemy number under test.
        Json document = Json::parse(LocalDocument("timeline_0_enemy_wave_data"));
        document[0] = Json::array({Json::array({enemy, 1, 2})});
        EXPECT_EQ(LoadDocument("test", document.dump(), [&](const Json& d) { timeline.LoadEnemyWaveData(d); }),
                  accepted)
            << kinds << " kinds, enemy " << enemy;
        if (accepted) {
            EXPECT_EQ(timeline.enemyWave.ages[0].waves, std::vector{EnemyWave(enemy, 1, 2)});
        }
    }
}

TEST_F(CampaignTest, AWaveIsItsFirstThreeNumbersWithTheCountsTruncated) {
    StartGame();
    Timeline& timeline = DATA->TimelineInUse();
    Json document = Json::parse(LocalDocument("timeline_0_enemy_wave_data"));
    // A wave with fewer than three numbers becomes all zeros, so [2] does not even keep its 2. The
    // kind and the count lose their fractions, 1.9 and 3.7 giving 1 and 3, while the delay stays
    // 0.25. A fourth number is ignored.
    document[0] = Json::parse("[[2], [1.9, 3.7, 0.25], [0, 1, 2, 9]]");
    document[1] = Json::array();
    timeline.LoadEnemyWaveData(document);
    EXPECT_EQ(timeline.enemyWave.ages[0].waves, (std::vector<EnemyWave>{{0, 0, 0}, {1, 3, 0.25f}, {0, 1, 2}}));
    EXPECT_TRUE(timeline.enemyWave.ages[1].waves.empty());
}

TEST_F(CampaignTest, ALossKeepsItsChestsAndAWinAdvancesOnce) {
    StartGame();
    Fight();
    Damage(*BATTLE->baseEnemy, 0.25f);
    const std::int64_t coins = GAME_STATE->battleState->coinsCollected;
    // Above 12, the smallest payout, so the comparisons below measure the damage done and not the
    // minimum.
    EXPECT_GT(coins, 12);
    Damage(*BATTLE->baseAlly, 1);
    Collect("LosePopup");
    EXPECT_EQ(DATA->coin->Quantity(), coins);
    // A quarter of the base earns the first chest but not the second, so tapping Chest1 brings up
    // its information while Chest0 opens and pays its gems.
    Play(
        "expect Play_count_0_0 1\ntap Chest1\nuntil BattleChestInforPopup\nwait 0.3\ntap Chest0\nwait 0.5\ntap Chest0");
    EXPECT_EQ(DATA->gem->Quantity(), DATA->AgeInUse().battleChests[0]->rewards[0].Amount());
    Play("wait 0.3\ntap 540 900\nwait 0.5");

    Fight();
    // The base is whole again in the new battle. Five times its health pays like one whole base,
    // four times the quarter from before, with 2 coins allowed for rounding.
    Damage(*BATTLE->baseEnemy, 5);
    EXPECT_NEAR(GAME_STATE->battleState->coinsCollected, 4 * coins, 2) << "only the health that was there pays";
    Damage(*BATTLE->baseAlly, 1); // A shot that was still in the air.
    Collect("WinPopup");
    // The loss left the play count at 1 and the win sets it to -1. The late blow to the own base
    // must neither turn the win into a loss nor count a third battle.
    Play("expect Play_count_0_0 -1\nexpect Current_Battle_Index 1\nexpect Number_Of_Time_Play_Battle 2");
    EXPECT_TRUE(IsShown("PreviousBattleChestNotification"));

    // Winning the first battle again must not move the campaign on a second time.
    Play("tap PreviousBattleButton");
    Fight();
    Damage(*BATTLE->baseEnemy, 1);
    Play("expect Play_count_0_0 -1\nexpect Current_Battle_Index 1");
}

TEST_F(CampaignTest, AfterTheResultNoKillOrCoinIsCounted) {
    // The missions' reset lies 14 hours ahead of the clock set below, so the mission chosen here
    // stays. It needs 9 kills, so one kill leaves it unfinished and its progress readable.
    Play("set Number_Of_Time_Play_Battle 4\nset Daily_Missions_Time_Reset \"2027-03-10T00:00:00\"\n"
         "set Daily_Missions_Id_Today \"1\"\nset Daily_Mission_Progress_Required_Kill_Enemies \"9\"");
    SetClock("2027-03-09T10:00:00");
    StartGame();
    Fight({{0, 2, 0}});
    Wait(0.5);
    const std::vector<Enemy*> enemies = BATTLE->enemies.Snapshot<Enemy>();
    ASSERT_EQ(enemies.size(), 2);
    // A handle can be asked whether its enemy still exists, which a plain pointer cannot. The
    // check after the loss makes sure that the late kill really happens.
    const Handle<Enemy> late = enemies[1];
    Damage(*enemies[0], 1);
    Damage(*BATTLE->baseEnemy, 0.25f);
    BattleState& page = *GAME_STATE->battleState;
    const std::int64_t coins = page.coinsCollected;
    EXPECT_GT(coins, 12) << "more than the smallest payout";
    Play("expect Daily_Mission_Progress_Kill_Enemies \"1\"");

    Damage(*BATTLE->baseAlly, 1);
    ASSERT_TRUE(late);
    Damage(*late, 1); // Burning, or hit by a shot that was still in the air.
    // The same blow paid coins before the loss and must pay none now, and the kill just before it
    // must not reach the mission.
    Damage(*BATTLE->baseEnemy, 0.25f);
    EXPECT_EQ(page.coinsCollected, coins);
    Play("expect Daily_Mission_Progress_Kill_Enemies \"1\"");
    Collect("LosePopup");
    EXPECT_EQ(DATA->coin->Quantity(), coins);
}

TEST_F(CampaignTest, AResultIsCollectedAndItsLevelEndReportedOnce) {
    StartGame();
    Fight();
    Damage(*BATTLE->baseEnemy, 1);
    Play("until WinPopup/ExitButton\nwait 0.6");
    WinPopup& popup = *NodeNamed("WinPopup").GetComponent<WinPopup>();
    const std::int64_t coins = GAME_STATE->battleState->coinsCollected;
    // Only the first call may pay. The doubling call comes too late to change the amount, and
    // neither later call may report the level's end again.
    popup.CollectCoinsFree();
    popup.CollectCoins(2); // A doubling ad that completes during the reload.
    popup.CollectCoinsFree();
    Wait(3);
    EXPECT_EQ(DATA->coin->Quantity(), coins);
    EXPECT_EQ(std::ranges::count(support::HostedEvents(), "level_end level_name=0_0"), 1);
}

TEST_F(CampaignTest, AnExactShareEarnsItsChestAndAnOpenedChestShowsItsRewardsCollectedOnEveryVisit) {
    StartGame();
    Fight();
    // Leaves exactly 40% of the base, whole points of it, which a share of 1 - 60% in floats falls just short of.
    BaseUnit& base = *BATTLE->baseEnemy;
    const float health = base.health.GetCalculatedBaseValue();
    // Two fifths of the health must be a whole number for the case to be exact: with 100 the blow
    // takes 60 and leaves 40.
    ASSERT_EQ(std::fmod(health, 5.f), 0);
    base.TakeDamage(health - health * 2 / 5, false);
    Damage(*BATTLE->baseAlly, 1);
    Collect("LosePopup");
    const BattleChest& breach = *DATA->AgeInUse().battleChests[1];
    ASSERT_TRUE(breach.CanCollect());
    Play("tap Chest1\nwait 0.5");
    EXPECT_EQ(DATA->gem->Quantity(), breach.rewards[0].Amount());
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        // The second visit comes after a restart, so it shows the rewards as collected only if
        // that was stored.
        if (visit == 1) Restart();
        Play("tap Chest1\nuntil BattleChestInforPopup\nwait 0.3");
        EXPECT_TRUE(IsShown("Collected"));
        Play("tap 540 900\nwait 0.5");
        EXPECT_FALSE(IsShown("BattleChestInforPopup"));
    }
}

TEST_F(CampaignTest, LeavingPaysNothingAndTheSmallestPayoutIsTwelve) {
    StartGame();
    Fight();
    // Half the base would have earned coins and the first chest. Leaving drops both, and the
    // battle is not counted as played.
    Damage(*BATTLE->baseEnemy, 0.5f);
    Play("tap PauseButton\nwait 0.6\ntap LeaveButton\nwait 2");
    EXPECT_EQ(DATA->coin->Quantity(), 0);
    EXPECT_EQ(DATA->NumberOfTimePlayBattle(), 0);
    EXPECT_FALSE(DATA->AgeInUse().battleChests[0]->CanCollect());
    Fight();
    // Lost without a scratch on the enemy base, which leaves only the minimum to pay.
    Damage(*BATTLE->baseAlly, 1);
    Collect("LosePopup");
    EXPECT_EQ(TextOf("CoinCounter/QuantityText"), "12");
}

// The payout is first stored as owed and later paid into the coins. Each case leaves at a
// different moment, and the total must be the same whether the reload or the next start pays it.
TEST_F(CampaignTest, ACollectedPayoutIsPaidOnceWhetherTheReloadComesOrTheGameIsLeftBefore) {
    StartGame();
    const struct {
        const char* taps;
        bool quit;
        std::int64_t paid;
    } cases[] = {
        {"tap LosePopup/ExitButton", true, 12},
        {"tap LosePopup/ExitButton", false, 12},
        {"tap LosePopup/X2CoinButton\nuntil AdFinishButton\ntap AdFinishButton", true, 24},
        {"tap LosePopup/X2CoinButton\nuntil AdFinishButton\ntap AdFinishButton", false, 24},
        {"tap LosePopup/X2CoinButton\nuntil AdFinishButton", true, 12}, // Left while the ad plays.
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{}, quit {}", c.taps, c.quit));
        // Cases share one save, so the coins go back to 0 to measure each payout alone.
        DATA->coin->SetQuantity(0);
        Fight();
        Damage(*BATTLE->baseAlly, 1);
        Play("until LosePopup/ExitButton\nwait 0.6\n" + std::string(c.taps));
        if (c.quit) {
            // Stored on disk already, as a kill would find it.
            SQLite::Database file((profile.path / "prefs.db").string(), SQLite::OPEN_READONLY);
            EXPECT_EQ(file.execAndGet("SELECT value FROM prefs WHERE key = 'Owed_Payout_Amount'").getString(),
                      std::to_string(c.paid));
        }
        c.quit ? Restart() : Wait(2.5);
        EXPECT_EQ(DATA->coin->Quantity(), c.paid);
        // Another start must find nothing owed any more, or the payout would come twice.
        Restart();
        EXPECT_EQ(DATA->coin->Quantity(), c.paid);
    }
}

TEST_F(CampaignTest, FromTheSixthBattleAnAdGivesTheFoodOf25SecondsOnce) {
    Play("set Food_Production_Level 16\nset Number_Of_Time_Play_Battle 4"); // Half a unit a second.
    StartGame();
    Fight();
    EXPECT_FALSE(IsShown("GetMoreFoodButton"));
    // A battle that is left is not counted, so the number played is set by hand; with 5 behind it,
    // the next fight is the sixth.
    Play("tap PauseButton\nwait 0.6\ntap LeaveButton\nwait 2\nset Number_Of_Time_Play_Battle 5");
    Fight();
    // Food would otherwise keep growing while the ad plays and blur the exact difference of 13.
    BATTLE->StopFoodProductionProcess();
    EXPECT_EQ(TextOf("GetMoreFoodButton/Label"), "+13") << "12.5 rounds away from zero";
    const std::int64_t before = Food();
    Play("tap GetMoreFoodButton");
    WatchAd();
    EXPECT_EQ(Food(), before + 13);
    EXPECT_FALSE(IsShown("GetMoreFoodButton"));
}

TEST_F(CampaignTest, TheSpeedUpRunsOnlyWhileTheBattleDoes) {
    Play("set Number_Of_Time_Play_Battle 3\nset X2_Speed_Time 10");
    StartGame();
    EXPECT_EQ(Time().scale, 1);
    Fight();
    Play("tap PauseButton\nwait 5\nexpect X2_Speed_Time 10");
    EXPECT_EQ(Time().scale, 0) << "the countdown's delayed start must not lift the pause";
    // The five seconds of the pause took nothing off. After 4.5 s of play four whole seconds are
    // gone from the 10, so 6 are left.
    Play("tap ResumeButton\nwait 4.5\nexpect X2_Speed_Time 6");
    EXPECT_EQ(Time().scale, 1.5f);
    EXPECT_EQ(TextOf("X2Button/TimeText"), "x2--6s");
    // The rest runs out, after which the speed is normal again and the ad for more time is
    // offered.
    Play("wait 6\nexpect X2_Speed_Time 0");
    EXPECT_EQ(Time().scale, 1);
    EXPECT_TRUE(IsShown("WatchAdObject"));
}

TEST_F(CampaignTest, TheLastAgeIsBoughtAndItsBattleOpensTheNextTimeline) {
    // Age 5 is the one before the last, and battle 6 is the timeline's last battle. Winning it
    // from here must not open the next timeline.
    Play("set Current_Timeline 1\nset Current_Age 5\nset Current_Battle_Index 6\nset Number_Of_Time_Play_Battle 9\n"
         "set Food_Production_Level 9");
    StartGame();
    Fight();
    Damage(*BATTLE->baseEnemy, 1);
    Collect("WinPopup");
    EXPECT_FALSE(DATA->CanGoToNextTimeline()) << "won from an earlier age";

    const Age& last = *DATA->TimelineInUse().ages[6];
    // Seven coins more than the price. They are gone as well after evolving, since the coins must
    // read 0 and not 7.
    DATA->coin->SetQuantity(last.costToEvolve.Amount() + 7);
    Play("tap EvolutionTab\ntap EvolveButton\nwait 1");
    // Right after evolving the tabs cannot be used yet. The same tap works further down, once some
    // time has passed.
    EXPECT_THROW(Play("tap BattleTab"), std::runtime_error);
    Play("network off\nwait 1\nexpect Current_Age 6\nexpect Coins \"0\"\nexpect Food_Production_Level 0");
    EXPECT_EQ(DATA->gem->Quantity(), last.rewards[0].Amount());
    // Owning the last age is not enough: the button works only after the last battle is won with
    // it.
    EXPECT_THROW(Play("tap TravelToNextTimelineButton"), std::runtime_error);

    Play("tap BattleTab\nwait 0.3");
    Fight();
    Damage(*BATTLE->baseEnemy, 1);
    Collect("WinPopup");
    Play("tap EvolutionTab\ntap TravelToNextTimelineButton\nwait 1\nexpect Current_Timeline 2\nexpect Current_Age 0");
    // The label counts from one, so timeline 2 and battle 0 read as 3-1. The chests of the
    // timeline left behind can no longer be collected.
    EXPECT_EQ(TextOf("BattleIdText"), "Hard 3-1");
    EXPECT_FALSE(last.battleChests[0]->CanCollect());
}

TEST_F(CampaignTest, EachAgesBaseTakesSeveralBlowsFromTheEnemiesOfItsOwnBattleAndOfTheNext) {
    StartGame();
    BATTLE->basesTransform->DestroyChildren();
    for (int timeline = 0; timeline < int(DATA->timelines.size()); ++timeline) {
        DATA->SetCurrentTimeline(timeline);
        const auto& ages = DATA->TimelineInUse().ages;
        for (int age = 0; age < int(ages.size()); ++age) {
            DATA->SetCurrentAge(age); // With the upgrade at its first level.
            BaseAlly& base = ages[age]->baseAllyUnit->Spawn<BaseAlly>(Vec2(0), *BATTLE->basesTransform);
            // The value is copied before the base is destroyed, as it is needed for both battles
            // below.
            const float health = base.health.GetCalculatedBaseValue();
            base.GetNode().Destroy();
            // An age's base meets its own battle's enemies and those of the next; the last age has
            // no next one, so its loop ends after one turn.
            for (int battle = age; battle <= std::min(age + 1, int(ages.size()) - 1); ++battle) {
                float hardest = 0;
                for (const Template<Enemy>& kind : ages[battle]->enemies) {
                    Enemy& enemy = kind->Spawn<Enemy>(Vec2(0), *BATTLE->charactersTransform);
                    hardest = std::max(hardest, enemy.MaxWeaponDamage());
                    enemy.GetNode().Destroy();
                }
                // A base with 60 health may face blows of at most 10 in its own battle, which
                // makes six of them, and of at most 30 in the next, which makes two.
                EXPECT_GE(health / hardest, battle == age ? 6 : 2)
                    << "timeline " << timeline << ", age " << age << ", battle " << battle << ": " << health
                    << " health, blows of " << hardest;
            }
        }
    }
}

} // namespace
} // namespace game
