/*
 * Plays the survival mode in the running game and checks its rules for experience, upgrade
 * choices, bosses, payouts and the upgrades bought with medals. Most tests begin with StartRun,
 * which enters a run and closes the first choice, and then steer the game by scripted taps in Play
 * or by direct calls on SURVIVAL_EVENT, BATTLE and POPUP. An open choice holds the time scale at
 * 0, so popups have to be closed before time can move on. The options are loaded assets shared by
 * successive runs, so their levels carry over unless the start of a run resets them.
 */
#include "engine/graphics/Camera.h"
#include "game/battle/BattleUI.h"
#include "game/campaign/Map.h"
#include "game/cards/SkillCardController.h"
#include "game/survival/SurvivalEventController.h"
#include "game/survival/SurvivalRules.h"
#include "game/ui/PopupController.h"
#include "game/ui/UIController.h"
#include "game/units/Ally.h"
#include "game/units/BaseUnit.h"
#include "game/units/Enemy.h"
#include "game/units/HealthBar.h"
#include "support/GameTest.h"

namespace game {
namespace {

class SurvivalTest : public support::GameTest {
protected:
    void SetUp() override {
        Play("set Number_Of_Time_Play_Battle 1");
        StartGame();
    }

    /// With the first choice put aside.
    void StartRun() {
        // The waits give each page time to appear before the next tap. The scale of 0 shows that
        // the first choice is open and has halted the battle; closing it without picking leaves
        // the run with no upgrade.
        Play("tap SurvivalButton\nwait 0.7\ntap StartButton\nwait 0.7");
        ASSERT_EQ(Time().scale, 0);
        POPUP->DisableAllPopup();
        Wait(0.1);
    }

    // Tests compare the addresses of these options with those in the pool, which works because
    // loading the same name again yields the same object.
    static SurvivalUpgradeOption& Option(const std::string& name) {
        return LoadAsset<SurvivalUpgradeOption>("survival/" + name);
    }

    // Closes any open choice first, because time stands still under it and the wait for an enemy
    // would run out. The ASSERT leaves only this helper, so a caller that must stop as well wraps
    // the call in ASSERT_NO_FATAL_FAILURE.
    void WaitForEnemy() {
        POPUP->DisableAllPopup();
        ASSERT_TRUE(player->WaitUntil([] { return !BATTLE->enemies.Snapshot().empty(); }, 20));
    }
};

TEST_F(SurvivalTest, EachLevelTakesOneMoreExperienceAndADropGainsOneLevelAtMost) {
    StartRun();
    // Each row is a drop, the level after it and the text shown; the rows build on each other. The
    // cost of a level is 50 plus the current level. At level 1 with 50 held, a drop of 200 makes
    // 250, of which 51 are spent, leaving 199/52 at level 2. That would pay for more levels, but
    // the next one comes only with the following drop: 199 + 1 - 52 = 148.
    for (const auto& [drop, level, text] :
         {std::tuple(49, 0, "49/50"), {1, 1, "0/51"}, {50, 1, "50/51"}, {200, 2, "199/52"}, {1, 3, "148/53"}}) {
        // Read before CheckLevelUp changes the level; a choice should open only on the rows where
        // the level rises.
        const bool gains = level > SURVIVAL_EVENT->currentLevel;
        SURVIVAL_EVENT->CheckLevelUp(drop);
        SURVIVAL_EVENT->UpdateExpTexts();
        EXPECT_EQ(SURVIVAL_EVENT->currentLevel, level);
        EXPECT_EQ(TextOf("ExpAmountText"), text);
        EXPECT_EQ(bool(POPUP->Top()), gains);
        POPUP->DisableAllPopup();
    }
}

TEST_F(SurvivalTest, AFullGroupOffersOnlyWhatIsHeld) {
    StartRun();
    SURVIVAL_EVENT->currentLevel = 1;
    SURVIVAL_EVENT->currentOptions = {&Option("burn"), &Option("melee")};
    EXPECT_THAT(SURVIVAL_EVENT->OptionPool(), testing::Contains(&Option("freeze")));
    // With this third option held, "freeze" drops out of the pool, while "ranged", which is not
    // held either, is still offered. The limit therefore counts per group and not over all
    // options.
    SURVIVAL_EVENT->currentOptions.push_back(&Option("heal"));
    EXPECT_THAT(SURVIVAL_EVENT->OptionPool(), testing::Not(testing::Contains(&Option("freeze"))));
    EXPECT_THAT(SURVIVAL_EVENT->OptionPool(), testing::IsSupersetOf({&Option("burn"), &Option("ranged")}));
}

TEST_F(SurvivalTest, OptionsStopAtTheirTopSpareTheCollectionAndStartAnewWithEachRun) {
    SkillCard& owned = *SKILL_CONTROLLER->FindCard("Burn");
    owned.SetStar(2);
    StartRun();
    // Picked before "melee", so it takes the first spawn button and "melee" the second, which is
    // why index 1 is checked below.
    Option("heavy").Upgrade();
    EXPECT_EQ(Option("damage").NextDescriptionString(), "+20% Damage");
    // Nine rounds go past the top of each option. At the first step's 20% they would add up to
    // +180%, so a final "+100% Damage" shows that surplus picks change nothing.
    for (int pick = 0; pick < 9; ++pick)
        for (const char* name : {"melee", "burn", "damage"}) Option(name).Upgrade();

    // The last template is the top form of the melee fighter. Upgrades must replace the fighter on
    // its button and in the battle's list, not add another button, so the count stays at 2.
    const Template<Ally>& champion = LoadAsset<SurvivalCharacterUpgradeOption>("survival/melee").allyTemplates.back();
    ASSERT_EQ(BATTLE->battleUI->listSpawnAllyButton.size(), 2u);
    EXPECT_EQ(BATTLE->battleUI->listSpawnAllyButton[1]->allyTemplate, champion);
    EXPECT_EQ(BATTLE->alliesJoinBattle.at(1), champion);
    EXPECT_EQ(Option("melee").NextDescriptionString(), "");
    EXPECT_EQ(Option("damage").CurrentDescriptionString(), "+100% Damage");
    EXPECT_EQ(SKILL_CONTROLLER->useSkillCardButtons.size(), 1u);
    Play("expect Survival_Burn_Skill_Card_Star 4\ntap PauseButton\nwait 0.7\ntap LeaveButton\nwait 3");

    StartRun();
    // A level of -1 means not picked yet. The same option was raised to its top in the run before,
    // so this fails if a new run does not reset the shared assets.
    EXPECT_EQ(Option("melee").level, -1);
    EXPECT_EQ(LoadAsset<Modifier>("survival/damage_boost").Value(), 0);
    Play("expect Survival_Burn_Skill_Card_Star 0");
    // The star of the player's own card was set to 2 before the first run; the run kept its stars
    // under a separate key, which reached 4 and went back to 0.
    EXPECT_EQ(owned.Star(), 2);
}

TEST_F(SurvivalTest, ClearingEveryPhaseWinsAndTheLastKillLeavesNoChoiceOpen) {
    StartRun();
    int bosses = 0;
    while (BATTLE->IsInProgress()) {
        ASSERT_NO_FATAL_FAILURE(WaitForEnemy());
        Enemy& enemy = static_cast<Enemy&>(*BATTLE->enemies.Snapshot()[0]);
        // Having skills is what marks a boss here. Half of its health is taken so that the boss
        // bar can be checked against a fill of 0.5.
        if (!enemy.skills.empty()) {
            ++bosses;
            enemy.health.ReduceCurrentValue(enemy.health.GetCurrentValue() / 2, 0, UNBOUNDED);
            Wait(0.05);
            EXPECT_NEAR(NodeNamed("BossHealthBar/BarAboveImage").GetComponent<Image>()->fillAmount, 0.5, 0.01);
        }
        // Set again before each kill, as a level uses up experience. The choice that a kill opens
        // is closed by WaitForEnemy on the next pass.
        LoadAsset<Resource>("items/survival_exp").SetQuantity(1'000'000); // Every kill is a level.
        enemy.Die();
        EXPECT_FALSE(IsShown("BossHealthBar"));
    }
    EXPECT_EQ(bosses, 3);
    EXPECT_EQ(SURVIVAL_EVENT->currentPhase, 14);
    // Read before leaving, then compared with what is paid out. It must exceed 12, the payout of a
    // run lost at once.
    const std::int64_t medals = SURVIVAL_EVENT->coinsCollected;
    EXPECT_GT(medals, 12);
    Play("wait 1\ntap ExitButton\nwait 3");
    // The last kill also brought enough experience for a level, yet no choice may be left open
    // once the battle is won.
    EXPECT_FALSE(POPUP->Top());
    EXPECT_EQ(SURVIVAL_EVENT->coinResource->Quantity(), medals);
}

TEST_F(SurvivalTest, ThePauseWarnsOfTheMedalsOfTheRunAndLeavingPaysNone) {
    StartRun();
    Play("tap PauseButton\nwait 0.7");
    EXPECT_EQ(TextOf("PauseBattlePopup/Panel/Message"), Term("survival/leave_warning").Translate());
    EXPECT_EQ(Time().scale, 0);
    // The empty text means that no medals were ever stored: leaving from the pause is neither a
    // win nor a loss and pays nothing.
    Play("tap LeaveButton\nwait 2.5\nexpect SurvivalEventCoin \"\"\nuntil BattleButton 1");
}

TEST_F(SurvivalTest, ALossStandsAndPaysTheSmallestPayoutTwiceForAnAd) {
    StartRun();
    BATTLE->baseAlly->Die();
    // Both calls come after the base has fallen. The win must not overturn the loss, and 50
    // experience, enough for the first level, must not open a choice over the result.
    SURVIVAL_EVENT->OnWinBattle();
    SURVIVAL_EVENT->CheckLevelUp(50);
    EXPECT_FALSE(POPUP->Top());
    Play("until SurvivalEventLosePopup\nwait 0.7\ntap X2CoinButton");
    WatchAd();
    Play("wait 3\nexpect SurvivalEventCoin \"24\"");
}

TEST_F(SurvivalTest, APayoutIsKeptByAQuitBeforeTheReloadAndDoubledOnlyByAGrantedAd) {
    // The first element names its type so that the braced one after it can convert to the same
    // pair. Both passes press the doubling button and differ only in whether the ad is finished:
    // 12 doubled is 24, otherwise the plain 12 stays.
    for (const auto& [adWatched, paid] : {std::pair(true, "24"), {false, "12"}}) {
        SCOPED_TRACE(adWatched ? "after the ad" : "while the ad plays");
        // Cleared on each pass, otherwise the 24 of the first would be added to the 12 of the
        // second.
        Play("set SurvivalEventCoin \"0\"");
        StartRun();
        BATTLE->baseAlly->Die();
        Play("until SurvivalEventLosePopup\nwait 0.7\ntap X2CoinButton\nuntil AdFinishButton");
        if (adWatched) Play("tap AdFinishButton");
        // The first restart shows that the payout survived the quit, the second that it is not
        // paid again.
        for (int start = 0; start < 2; ++start) {
            Restart();
            Play(fmt::format("expect SurvivalEventCoin \"{}\"", paid));
        }
    }
}

TEST_F(SurvivalTest, AnUpgradeCannotBeBoughtPastItsTable) {
    // Level 8 is one below the top. The single purchase costs 700 of the 1000 medals and reaches
    // level 9, where the label turns to "MAX" and a further tap is refused with an exception.
    Play("set SurvivalEventCoin \"1000\"\nset Survival_Damage_Level 8\ntap SurvivalButton\nwait 0.7");
    Play("tap DamageUpgrade/UpgradeButton");
    EXPECT_EQ(TextOf("Medals/QuantityText"), "300");
    EXPECT_EQ(TextOf("DamageUpgrade/UpgradeButton/Label"), "MAX");
    EXPECT_ANY_THROW(Play("tap DamageUpgrade/UpgradeButton"));
    Play("expect Survival_Damage_Level 9");
}

TEST_F(SurvivalTest, CriticalWordsPiledWhereMonstersEnterStayOnTheScreen) {
    StartRun();
    // Monsters enter no further right than the map's enemy post; a field node's size is in pixels.
    for (int hit = 0; hit < 4; ++hit) {
        UIC->ShowFloatingText(*BATTLE->map->baseEnemyPos, *UIC->critFloatingTextTemplate);
        Wait(0.1);
    }
    const Node& vfxs = *BATTLE->vfxsTransform;
    for (const Node* text : vfxs.Children()) {
        const Node& word = *const_cast<Node*>(text)->Find("Bar/Word");
        // Screen coordinates have their origin in the middle, so the edges lie at plus and minus
        // half the width. The word's own rectangle is added after the conversion because it is
        // already in pixels.
        const Vec2 middle = engine::FieldToScreen(word.WorldTransform() * Vec2(0));
        const Rect local = word.LocalRect();
        EXPECT_GT(middle.x + local.min.x, -engine::SCREEN_SIZE.x / 2);
        EXPECT_LT(middle.x + local.max.x, engine::SCREEN_SIZE.x / 2);
    }
    // Confirms that all four texts were still there; with none left, the loop above would pass
    // without checking anything.
    EXPECT_EQ(vfxs.ChildCount(), 4);
}

} // namespace
} // namespace game
