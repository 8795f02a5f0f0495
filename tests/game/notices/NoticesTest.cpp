/*
 * Checks the popups that interrupt the player: updates, ratings, news, a lost network and trouble
 * with the save. Save failures are made real by changing the database file beside the running
 * game, through a second connection that adds a trigger, edits rows or swaps the file. A later
 * write through Prefs then meets the trouble, and a short wait gives the game time to notice and
 * show its popup. The last tests open such a notice over something else in progress and check that
 * dismissing it leaves what lies beneath as it was.
 */
#include "engine/App.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattleState.h"
#include "game/core/DataController.h"
#include "game/items/Resource.h"
#include "game/notices/AppRatingPopup.h"
#include "game/notices/InAppUpdateController.h"
#include "game/notices/SavePopups.h"
#include "game/ui/GameStateController.h"
#include "game/ui/PopupController.h"
#include "game/units/BaseUnit.h"
#include "playtest/Screen.h"
#include "support/GameTest.h"
#include "support/Services.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <fstream>

namespace game {
namespace {

class NoticesTest : public support::GameTest {
protected:
    /// From now on no commit goes through, as on a full disk.
    void RefuseWrites() {
        // The trigger is stored in the file itself, so it goes on refusing inserts after this
        // short-lived connection closes, until a test drops it.
        SQLite::Database((profile.path / "prefs.db").string(), SQLite::OPEN_READWRITE)
            .exec("CREATE TRIGGER full BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'disk is full'); END");
    }
    /// What the player does to the not-saving popup that the game opened over a popup that is still opening.
    void DismissNotSaving() {
        // The 0.6 seconds let the popup finish opening before its button is tapped, and the last
        // second lets it close.
        Play("until NotSavingPopup/Buttons/OkButton 1\nwait 0.6\ntap NotSavingPopup/Buttons/OkButton\nwait 1");
        EXPECT_FALSE(IsShown("NotSavingPopup"));
    }
};

TEST_F(NoticesTest, TheFirstComponentThatDiffersDecidesWhichVersionIsNewer) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1.4.0", "1.3.9", true},  {"1.10", "1.9.5", true},   {"2", "1.9", true},
        {"1.2.9", "1.3.0", false}, {"1.3.0", "1.3.0", false}, {"1.3.0.1", "1.3.0", false},
        {"2.x", "1.0", false},     {"2.0", "1.", false},      {"", "1", false},
    };
    for (const auto& [config, current, newer] : cases)
        EXPECT_EQ(InAppUpdateController::HasNewerVersion(config, current), newer) << config << " and " << current;
    // One error for each of the three unreadable pairs.
    EXPECT_EQ(log.Errors().size(), 3u);
}

TEST_F(NoticesTest, AForcedUpdateLeavesOnlyTheStoreOrQuitting) {
    // An update that is not forced exists here too, but the start passes without a popup.
    support::ServeRemoteConfig({{"app_update_infor", R"({"force": false, "configVersion": "9.0.0"})"}});
    StartGame();
    EXPECT_FALSE(IsShown("UpdatePopup"));

    support::ServeRemoteConfig({{"app_update_infor", R"({"force": true, "configVersion": "9.0.0"})"}});
    // The new config takes effect at the next start, which then stops the game's time.
    Restart();
    EXPECT_EQ(Time().scale, 0);
    EXPECT_FALSE(IsShown("UpdatePopup/CloseButton"));
    Play("tap UpdateButton\nwait 1");
    EXPECT_TRUE(log.Contains("market://details?id=com.zelk.eonfront"));
    // Going to the store leaves the game running behind the popup; just the cancel button quits.
    EXPECT_FALSE(IsQuitRequested());
    Play("tap UpdatePopup/CancelButton");
    EXPECT_TRUE(IsQuitRequested());
}

TEST_F(NoticesTest, AnyFirstRatingPaysAndOnlyFiveStarsOpenTheStore) {
    StartGame();
    POPUP->ShowPopup(POPUP->appRatingPopup);
    // The pointing hand comes between 4.5 and 4.7 seconds, so it is looked for on both sides of
    // that moment.
    Wait(4.5);
    EXPECT_FALSE(IsShown("Hand"));
    Play("until Hand 0.2\ntap Star4\nwait 2\nexpect Gems \"40\"\nexpect FirstTimeRate 1");
    EXPECT_EQ(POPUP->Top(), nullptr);
    // Checked before the second rating, because the log keeps its lines and five stars will add
    // this one.
    EXPECT_FALSE(log.Contains("market://"));

    POPUP->ShowPopup(POPUP->appRatingPopup);
    Wait(5);
    EXPECT_FALSE(IsShown("Hand"));
    // The gems stay at 40: the first rating was paid, and a later one opens the store without
    // paying again.
    Play("tap Star5\nwait 2\nexpect Gems \"40\"");
    EXPECT_TRUE(log.Contains("market://"));
}

TEST_F(NoticesTest, TheHomePageOffersTheNewsOnceInARun) {
    SkipIntroductions();
    Play("until NewVersionPopup/CloseButton\nwait 1\ntap NewVersionPopup/CloseButton\nwait 1");
    // Loads the home page again within the same run, where a restart would begin a new one.
    Scenes().Load("Game");
    Wait(1);
    EXPECT_EQ(POPUP->Top(), nullptr);
}

TEST_F(NoticesTest, TheNoInternetPopupHoldsTheGameUntilTheNetworkIsBack) {
    StartGame();
    POPUP->CheckInternetConnection();
    // With the network up the check shows nothing.
    EXPECT_EQ(POPUP->Top(), nullptr);
    Play("network off");
    POPUP->CheckInternetConnection();
    // Retrying offline must leave the game held. The same button lets it go once the network is
    // back.
    Play("wait 1\ntap RetryButton\nwait 1");
    EXPECT_EQ(Time().scale, 0);
    Play("network on\ntap RetryButton\nwait 1");
    EXPECT_EQ(Time().scale, 1);
}

TEST_F(NoticesTest, ADamagedSaveIsShownAtEveryStartUntilThePlayerClosesIt) {
    // The game has to be closed before its file is overwritten. The new player is built from the
    // same options and so starts on the same profile.
    player.reset();
    // Five thousand letters are no database, so the start has to set the file aside as a numbered
    // copy and begin a new save.
    std::ofstream(profile.path / "prefs.db") << std::string(5000, 'x');
    player.emplace(options);
    player->Start();
    Play("until SaveDamagedPopup/Buttons/OkButton 3");
    const std::string kept = (profile.path / "prefs.db.damaged-1").string();
    EXPECT_THAT(TextOf("SaveDamagedPopup/Panel/Message"), testing::EndsWith(" " + kept));
    EXPECT_TRUE(std::filesystem::exists(kept));

    // The popup was left open, so this start has to show it again, naming the same copy although
    // the save itself is now sound.
    Relaunch();
    player->Start();
    Play("until SaveDamagedPopup/Buttons/OkButton 3");
    EXPECT_THAT(TextOf("SaveDamagedPopup/Panel/Message"), testing::EndsWith(" " + kept)) << "not told before";
    Play("tap SaveDamagedPopup/Buttons/OkButton\nwait 3");
    EXPECT_FALSE(IsShown("SaveDamagedPopup"));

    Restart();
    EXPECT_FALSE(IsShown("SaveDamagedPopup"));
    // Closing the popup removes the saved key that asks for the notice, and so it stays away from
    // then on.
    EXPECT_FALSE(Prefs().HasKey(std::string(platform::DAMAGED_COPY_KEY)));
}

TEST_F(NoticesTest, SavesThatFailAreShownEachTimeTheyStartToFail) {
    StartGame();
    // Stays open for the whole test: it refuses writes, lifts the refusal and reads what really
    // reached the file.
    SQLite::Database file((profile.path / "prefs.db").string(), SQLite::OPEN_READWRITE);
    const auto refuseWrites = [&] {
        file.exec("CREATE TRIGGER full BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'disk is full'); END");
    };
    refuseWrites();
    Prefs().SetInt("Gold_Seen", 1);
    Wait(0.5);
    EXPECT_TRUE(IsShown("NotSavingPopup"));
    // The three seconds cover further failed tries, which must not bring the popup back.
    Play("tap NotSavingPopup/Buttons/OkButton\nwait 3");
    EXPECT_FALSE(IsShown("NotSavingPopup")) << "shown again while the same failure goes on";
    // The mark stays on every page, the battle's too, and no button there is under it.
    for (const char* taps : {"EvolutionTab", "CardsTab", "ShopTab", "BattleTab", "BattleButton"}) {
        SCOPED_TRACE(taps);
        Play(fmt::format("tap {}\nwait 0.5", taps));
        ASSERT_TRUE(IsShown("NotSavingMark/Mark"));
        EXPECT_EQ(TextOf("NotSavingMark/Mark/Text"), "Not saving");
        for (const engine::Node* button : playtest::LiveButtons())
            EXPECT_FALSE(Overlap(ScreenRectOf("NotSavingMark/Mark"), ScreenRectOf(button->Path()))) << button->Path();
    }

    // No new value is set after this. The 1 reaches the file because the game tries the failed
    // write again by itself.
    file.exec("DROP TRIGGER full");
    Wait(1.5);
    EXPECT_EQ(file.execAndGet("SELECT value FROM prefs WHERE key = 'Gold_Seen'").getInt(), 1);
    EXPECT_FALSE(IsShown("NotSavingPopup"));
    EXPECT_FALSE(IsShown("NotSavingMark/Mark"));

    // The recovery in between makes this a new failure, which has to be told again.
    refuseWrites();
    Prefs().SetInt("Gold_Seen", 2);
    Wait(0.5);
    EXPECT_TRUE(IsShown("NotSavingPopup"));
}

TEST_F(NoticesTest, AProfileGivenUpIsToldWhereNotSavingAlreadyWasAndSaysWhatWasFound) {
    StartGame();
    RefuseWrites();
    Prefs().SetInt("Gold_Seen", 1);
    Wait(0.5);
    ASSERT_TRUE(IsShown("NotSavingPopup"));
    // A save of another run, as a copy put back by hand, takes the place of the one that fails.
    const std::filesystem::path copy = profile.path / "copy.db";
    // Builds a small but valid save whose writer mark is not this game's. Renaming it over the old
    // file puts it in place in one step, so the game finds either save but no half-written one.
    SQLite::Database(copy.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)
        .exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES(char(1) || 'writer', 'old')");
    std::filesystem::rename(copy, profile.path / "prefs.db");
    Wait(1.5);
    // The notice about failing saves is already open, and this graver one still has to come
    // through.
    ASSERT_TRUE(IsShown("ProfileTakenPopup"));
    EXPECT_THAT(TextOf("ProfileTakenPopup/Panel/Message"),
                testing::StartsWith("A saved game that this one did not write was put in the place of its save"));
}

TEST_F(NoticesTest, AGameWhoseSaveAnotherHasWrittenSaysSoAndSavesNothingMore) {
    StartGame();
    Prefs().SetInt("Gold_Seen", 1);
    // The value has to be in the file before the other game's part is played, since an UPDATE
    // changes nothing where the row is missing.
    Wait(0.5);
    // Another game on the same profile writes the save, and leaves its mark in it.
    SQLite::Database file((profile.path / "prefs.db").string(), SQLite::OPEN_READWRITE);
    // The mark shows who wrote last. With it changed, the next write of this game must stop and
    // leave the other's 7 alone.
    file.exec("UPDATE prefs SET value = 'another' WHERE key = char(1) || 'writer'");
    file.exec("UPDATE prefs SET value = 7 WHERE key = 'Gold_Seen'");
    Prefs().SetInt("Gold_Seen", 2);
    Wait(0.5);
    ASSERT_TRUE(IsShown("ProfileTakenPopup"));
    EXPECT_THAT(TextOf("ProfileTakenPopup/Panel/Message"), testing::StartsWith("Another game has taken this profile"));
    EXPECT_FALSE(IsShown("NotSavingPopup"));
    Play("tap ProfileTakenPopup/Buttons/OkButton\nwait 3");
    EXPECT_FALSE(IsShown("ProfileTakenPopup"));
    // The notice can be closed, but the mark stays, for from here on nothing is saved.
    EXPECT_TRUE(IsShown("NotSavingMark/Mark"));
    Prefs().SetInt("Gold_Seen", 3);
    Wait(2);
    // Neither the 2 nor the 3 has replaced the other game's value, and two seconds leave time for
    // a retry that must not happen.
    EXPECT_EQ(file.execAndGet("SELECT value FROM prefs WHERE key = 'Gold_Seen'").getInt(), 7);
    EXPECT_FALSE(IsShown("ProfileTakenPopup")) << "told twice";
}

TEST_F(NoticesTest, TheTapOnANoticesOkReachesNothingThatTheNoticeCovers) {
    // A new player whose first battles are behind, so that the story is followed by the news of a feature.
    Play("set Current_Age 1\nset Number_Of_Time_Play_Battle 2\nuntil Page1/TapText 10");
    int writes = 0;
    const auto failAWrite = [&] {
        RefuseWrites();
        // The number rises each time, so that there is a changed value to write.
        Prefs().SetInt("Gold_Seen", ++writes);
        DismissNotSaving();
        // The failure is over, so that the next one is told again.
        SQLite::Database((profile.path / "prefs.db").string(), SQLite::OPEN_READWRITE).exec("DROP TRIGGER full");
        Wait(1.5);
    };
    // Opens the notice over the first page of the story, where a tap that reached through would
    // turn the page.
    failAWrite();
    EXPECT_TRUE(IsShown("Page1/TapText")) << "the story turned its page";
    for (int page = 1; page <= 3; ++page)
        Play("until Page" + std::to_string(page) + "/TapText 10\nwait 0.5\ntap TapText");
    Play("expect Story_Show 1\nuntil UnlockNewFeaturePanel 10\nwait 2");
    // The same again over the feature's panel, which a tap would close.
    failAWrite();
    EXPECT_TRUE(IsShown("UnlockNewFeaturePanel")) << "the news of the feature went";
}

TEST_F(NoticesTest, ThePlainPlayerFindsTheBattleAgainWhereverANoticeThatTookItsTapLeftIt) {
    // It summons with its gems and saves up for the next age, so that the cards are the last page it visits.
    Play("set Current_Age 2\nset Current_Battle_Index 3\nset Number_Of_Time_Play_Battle 9\nset Gems \"250\"");
    StartGame();
    bool told = false;
    // Opens the notice at the moment the tab is pressed, so that it takes the tap before the page
    // can change.
    NodeNamed("BattleTab").GetComponent<engine::Button>()->onDown.Connect([&] {
        const bool away = GAME_STATE->currentState.Get() != GAME_STATE->battleState.Get();
        // The flag is set just when the player is away from the battle page, since the exchange is
        // not reached otherwise. The notice therefore comes once, at a press that matters.
        if (away && !std::exchange(told, true)) POPUP->ShowPopup(POPUP->notSavingPopup);
    });
    Play("autoplay 1");
    // Without this the test would also pass where the tab was not pressed from another page.
    EXPECT_TRUE(told);
    EXPECT_EQ(DATA->gem->Quantity(), 50);
}

TEST_F(NoticesTest, ANoticeOverASummonsRevealLeavesItsCardsAndItsWayOn) {
    Play("set Current_Age 2\nset Number_Of_Time_Play_Battle 9\nset Gems \"250\"");
    StartGame();
    Play("tap ShopTab\nwait 0.5");
    // Refused before the summons, so that the saving of its result is the write that fails.
    RefuseWrites();
    // Dismissed in the middle of the reveal, and after it has ended behind the notice.
    for (const char* beforeOk : {"wait 1", "wait 6"}) {
        SCOPED_TRACE(beforeOk);
        Play("tap GemSummonButton\nuntil NotSavingPopup/Buttons/OkButton 1");
        Play(beforeOk);
        DismissNotSaving();
        // The hint appears when the reveal is over. In the first round the reveal still has to
        // finish after the notice is gone.
        ASSERT_TRUE(player->WaitUntil([] { return IsShown("SummonedPopup/CloseHint"); }, 10));
        const engine::Node& tiles = NodeNamed("SummonedPopup/ItemsObjectTransform");
        EXPECT_EQ(tiles.ChildCount(), 12);
        // A tile can exist without being turned up, so its body is looked for as well as the count
        // of twelve.
        for (const engine::Node* tile : tiles.Children()) EXPECT_TRUE(IsShown(tile->Path() + "/Body"));
        // A tap on a bare place of the screen, which has to close the popup and leave nothing on
        // top.
        Play("tap 540 100\nwait 0.5");
        EXPECT_EQ(POPUP->Top(), nullptr);
        // The failure is over, so that the next one is told again.
        SQLite::Database((profile.path / "prefs.db").string(), SQLite::OPEN_READWRITE).exec("DROP TRIGGER full");
        Wait(1.5);
        // Refused again for the next round. The 1.5 seconds before it let the game save and see
        // the failure end.
        RefuseWrites();
    }
    // Two summonses took 200 of the 250 gems, so neither was charged twice or given back.
    EXPECT_EQ(DATA->gem->Quantity(), 50);
}

TEST_F(NoticesTest, ANoticeOverABattlesResultLeavesItsPayoutAndItsWayOn) {
    StartGame();
    Play("tap BattleButton\nwait 1");
    // A hit as large as the base's full health wins the battle at once.
    BATTLE->baseEnemy->TakeDamage(BATTLE->baseEnemy->health.GetCalculatedBaseValue(), false);
    Wait(0.1);
    // The result's own count is the first write that fails.
    RefuseWrites();
    Play("until NotSavingPopup 10");
    EXPECT_TRUE(IsShown("WinPopup"));
    DismissNotSaving();
    // Taken from the battle's own state, to compare with the popup now and with the player's coins
    // after the exit.
    const std::int64_t coins = GAME_STATE->battleState->coinsCollected;
    EXPECT_EQ(TextOf("WinPopup/CoinsCollectedText"), std::to_string(coins));
    Play("tap WinPopup/ExitButton\nwait 2.5");
    EXPECT_FALSE(IsShown("WinPopup"));
    // A new player starts with no coins, so the total is exactly one payout.
    EXPECT_EQ(DATA->coin->Quantity(), coins);
    Play("until BattleButton 1");
}

} // namespace
} // namespace game
