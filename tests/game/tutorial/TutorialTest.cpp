/*
 * Checks when the game introduces features, teaches lessons and gives hints, and that none of
 * these traps the player. Preferences written through Play or Pref set up a player's progress,
 * then scripted taps and finished battles lead to the moment at which a panel, lesson or hint is
 * due. Lessons stop time and cover the page, while the recurring hints for going back and evolving
 * leave the game running. Finish supplies the battles: it fells one base, leaves through the
 * result popup and returns to the home page, where hints appear. A last test covers the cheat
 * popup in the settings.
 */
#include "game/battle/BattleState.h"
#include "game/campaign/Timeline.h"
#include "game/core/DataController.h"
#include "game/items/Resource.h"
#include "game/tutorial/TutorialController.h"
#include "game/ui/GameStateController.h"
#include "game/ui/PopupController.h"
#include "game/units/BaseUnit.h"
#include "platform/Device.h"
#include "support/GameTest.h"

namespace game {
namespace {

class TutorialTest : public support::GameTest {
protected:
    /// Ends the battle that the home page shows, with the player's base or the enemy's fallen, and collects the payout.
    void Finish(bool won) {
        Play("tap BattleButton\nwait 1");
        // The cast gives both branches the common type Unit&. One point more than the current
        // health makes sure that the base falls to a single hit.
        Unit& fallen = won ? static_cast<Unit&>(*BATTLE->baseEnemy) : *BATTLE->baseAlly;
        fallen.TakeDamage(fallen.health.GetCurrentValue() + 1, false);
        Play("until ExitButton\nwait 0.6\ntap ExitButton\nwait 2.5");
    }
};

TEST_F(TutorialTest, PanelsComeOneAtATimeAndBeforeTheTutorial) {
    // These values describe a player for whom three features become unlocked at the same time, so
    // their panels have to queue.
    Play("set Story_Show 1\nset Current_Age 1\nset Number_Of_Time_Play_Battle 2\nuntil UnlockNewFeaturePanel");
    for (const char* feature : {"Evolution", "Relics", "Shop"}) {
        Play("tap 540 960\nwait 1"); // Too early to close it.
        // The same panel is still up after the early tap. The later tap closes it, and the next
        // pass finds the following feature in its place; the lesson's dialog must wait until all
        // three are gone.
        EXPECT_THAT(TextOf("UnlockedText"), testing::StartsWith(feature));
        EXPECT_FALSE(IsShown("Dialog"));
        Play("tap 540 960\nwait 0.6");
    }
    EXPECT_TRUE(IsShown("OpenEvolutionTutorial/Dialog"));
    EXPECT_FALSE(IsShown("NewVersionPopup"));
    EXPECT_EQ(Time().scale, 0);
}

TEST_F(TutorialTest, AStepWhoseButtonCannotBeUsedLetsThePlayerGo) {
    Play("set Story_Show 1\nset Number_Of_Time_Play_Battle 1\nuntil Dialog\ntap 540 960\ntap 540 960\nwait 1");
    // While the dialog is open, the battle button is covered and a tap on it throws. After 1.2 s
    // more the lesson gives up: it counts as completed although nothing was bought, and the same
    // tap goes through with time running again.
    EXPECT_THROW(Play("tap BattleButton"), std::runtime_error);
    Play("wait 1.2\nexpect Tutorial_Upgrade_Completed 1\nexpect Food_Production_Level \"\"\ntap BattleButton");
    EXPECT_EQ(Time().scale, 1);
}

TEST_F(TutorialTest, BeyondTheArmysAgeTheGuidePointsBackAfterEachDefeatAndToEvolveOnceItCanBePaid) {
    // The army is still in its first age while battle 1 is chosen, which is one age ahead of it.
    Play("set Current_Battle_Index 1\nset Number_Of_Time_Play_Battle 5");
    StartGame();
    for (const char* hint : {"Tutorial_Go_Back_Completed", "Tutorial_Evolve_Completed"})
        Pref<bool>(hint).Set(false); // As the test's start had marked every lesson.
    const auto chosen = [] { return GAME_STATE->battleState->battleIdChoose; }; // Each battle reloads the page.
    // A hint only points: the game runs, nothing is shaded, and any other press goes on as usual.
    const auto expectAHint = [&](const std::string& tutorial) {
        EXPECT_TRUE(IsShown(tutorial + "/Hint/TutorialTarget/Highlight/Line"));
        EXPECT_FALSE(IsShown("Shade"));
        EXPECT_FALSE(IsShown("Dialog"));
        // About half a second of game time must pass during the wait; with the game halted, as in
        // a lesson, the difference would be 0.
        const double before = Time().now; // The game's own time.
        Wait(0.5);
        EXPECT_GT(Time().now - before, 0.45);
    };

    // The first defeat ignores the hint by opening another page, the second follows it. The hint
    // has to appear both times, so ignoring it once must not use it up.
    for (int defeat = 0; defeat < 2; ++defeat) {
        SCOPED_TRACE(defeat);
        Finish(false);
        ASSERT_TRUE(IsShown("GoBackTutorial")) << "defeat " << defeat;
        expectAHint("GoBackTutorial");
        if (defeat == 0) { // Another page's tab.
            Play("tap EvolutionTab\nwait 1");
            EXPECT_TRUE(IsShown("EvolutionState"));
            EXPECT_FALSE(IsShown("GoBackTutorial"));
            // Leaving the page has to end the tutorial itself and not just hide it, or it would
            // still count as showing and could hold back others.
            EXPECT_FALSE(TUTORIAL->tutorialShowing);
            Play("tap BattleTab\nwait 1");
            // Turning away from the hint leaves the chosen battle as it was, ready for the second
            // defeat.
            EXPECT_EQ(chosen(), 1);
            continue;
        }
        Play("tap PreviousBattleButton\nwait 0.5");
        EXPECT_EQ(chosen(), 0);
        EXPECT_FALSE(IsShown("GoBackTutorial"));
        // A win, or a defeat in the battle of the army's own age, brings no hint.
        Finish(true);
        EXPECT_FALSE(IsShown("Hint"));
        // Winning battle 0 moves the choice on to battle 1 again, which is where the defeats below
        // must take place.
        EXPECT_EQ(chosen(), 1);
    }

    // Adds the full price of the next age, so the balance covers it whatever the payouts so far
    // have been. From here on, a defeat points to evolving.
    DATA->coin->Add(DATA->TimelineInUse().ages[1]->costToEvolve.Amount(), nullptr, nullptr, {}, "");
    Finish(false);
    ASSERT_TRUE(IsShown("EvolveTutorial"));
    expectAHint("EvolveTutorial");
    // Any other press goes through as usual, and here it also makes the hint disappear.
    Play("tap SettingButton\nwait 0.6");
    EXPECT_TRUE(IsShown("SettingPopup"));
    EXPECT_FALSE(IsShown("EvolveTutorial"));

    Play("tap CloseButton\nwait 0.5");
    Finish(false); // Its next occasion.
    ASSERT_TRUE(IsShown("EvolveTutorial"));
    Play("tap EvolutionTab\nwait 1.5");
    // The hint goes along to the evolution page and there points at the next press, until evolving
    // makes it disappear.
    expectAHint("EvolveTutorial");
    Play("tap EvolveButton\nwait 3\nexpect Current_Age 1");
    EXPECT_FALSE(IsShown("Hint"));
    // Following a hint does not mark it as completed, which is what lets it come back on a later
    // occasion.
    for (const char* hint : {"Tutorial_Go_Back_Completed", "Tutorial_Evolve_Completed"})
        EXPECT_FALSE(Pref<bool>(hint).Get());
}

TEST_F(TutorialTest, APayoutThatPaysForTheEvolutionBringsItsHintOnTheVeryReturn) {
    // Through the loading screen to "Game", with the recurring hints left as they ship.
    const auto start = [&] {
        // SkipIntroductions comes before the hints are set to false, since it marks lessons as
        // done and would otherwise silence them.
        Relaunch();
        SkipIntroductions();
        for (const char* hint : {"Tutorial_Go_Back_Completed", "Tutorial_Evolve_Completed"})
            Pref<bool>(hint).Set(false);
        POPUP->isShowNewVersionPopup = true;
        Play("until BattleButton 10\nwait 0.1");
    };
    enum class Ending { Defeat, Win, QuitDuringTheFade };
    for (const Ending ending : {Ending::Defeat, Ending::Win, Ending::QuitDuringTheFade}) {
        SCOPED_TRACE(int(ending));
        // Written again on each pass because a win moves the chosen battle on.
        Play("set Current_Battle_Index 1\nset Number_Of_Time_Play_Battle 5");
        start();
        const std::int64_t price = DATA->TimelineInUse().ages[1]->costToEvolve.Amount();
        // With one coin missing, the hint must not show yet, and a payout of a single coin is
        // enough to bring it.
        DATA->coin->SetQuantity(price - 1); // Any payout pays for it.
        if (ending == Ending::QuitDuringTheFade) {
            Play("tap BattleButton\nwait 1");
            BATTLE->baseAlly->TakeDamage(BATTLE->baseAlly->health.GetCurrentValue() + 1, false);
            // Waits only 0.1 s after leaving, where Finish waits 2.5, so the relaunch cuts into
            // the fade before the home page is back.
            Play("until ExitButton\nwait 0.6\ntap ExitButton\nwait 0.1");
            start(); // The payout was owed, and is paid as "Game" starts.
        } else {
            EXPECT_FALSE(IsShown("EvolveTutorial"));
            Finish(ending == Ending::Win);
        }
        ASSERT_GE(DATA->coin->Quantity(), price);
        EXPECT_TRUE(IsShown("EvolveTutorial/Hint"));
        EXPECT_FALSE(IsShown("GoBackTutorial"));
        // Emptied before the next start, which would otherwise find the evolution already paid for
        // and show the hint too early.
        DATA->coin->SetQuantity(0);
    }
}

TEST_F(TutorialTest, OnlyAListedDeviceGetsTheCheatPopup) {
    StartGame();
    Play("tap SettingButton\nwait 0.6");
    EXPECT_FALSE(IsShown("CheatButton"));
    // The list now holds this very device. The settings popup has to be closed and opened again
    // for the button to appear.
    DATA->deviceIdData.deviceId = {Platform().device->Info().uniqueId};
    Play("tap CloseButton\nwait 0.5\ntap SettingButton\nwait 0.6\ntap CheatButton\nwait 0.6");
    EXPECT_EQ(TextOf("CurrentItemQuantityText"), "Incorrect item id");
    // Item 1 is the gem. After 12500 is entered, an amount that is not a number must leave the
    // quantity alone. Likewise age 3 is taken and the age 0 typed after it is refused, so
    // Current_Age stays at 3.
    Play("tap ItemIdInputField\ntype 1\ntap ItemAmountInputField\ntype 12500\ntap ItemAmountButton\ntap "
         "ItemAmountInputField\ntype x\n"
         "tap ItemAmountButton\ntap AgeInputField\ntype 3\ntap AgeButton\ntap AgeInputField\ntype 0\ntap "
         "AgeButton\nexpect Current_Age 3");
    EXPECT_EQ(TextOf("CurrentItemQuantityText"), "Current Quantity: 12.5K");
    EXPECT_EQ(DATA->gem->Quantity(), 12'500);
}

} // namespace
} // namespace game
