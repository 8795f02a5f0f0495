#include "engine/App.h"
#include "game/notices/AppRatingPopup.h"
#include "game/notices/InAppUpdateController.h"
#include "game/ui/PopupController.h"
#include "playtest/Screen.h"
#include "support/GameTest.h"
#include "support/Services.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <fstream>

namespace game {
namespace {

using NoticesTest = support::GameTest;

TEST_F(NoticesTest, TheFirstComponentThatDiffersDecidesWhichVersionIsNewer) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1.4.0", "1.3.9", true},  {"1.10", "1.9.5", true},   {"2", "1.9", true},
        {"1.2.9", "1.3.0", false}, {"1.3.0", "1.3.0", false}, {"1.3.0.1", "1.3.0", false},
        {"2.x", "1.0", false},     {"2.0", "1.", false},      {"", "1", false},
    };
    for (const auto& [config, current, newer] : cases)
        EXPECT_EQ(InAppUpdateController::HasNewerVersion(config, current), newer) << config << " and " << current;
    EXPECT_EQ(log.Errors().size(), 3u);
}

TEST_F(NoticesTest, AForcedUpdateLeavesOnlyTheStoreOrQuitting) {
    support::ServeRemoteConfig({{"app_update_infor", R"({"force": false, "configVersion": "9.0.0"})"}});
    StartGame();
    EXPECT_FALSE(IsShown("UpdatePopup"));

    support::ServeRemoteConfig({{"app_update_infor", R"({"force": true, "configVersion": "9.0.0"})"}});
    Restart();
    EXPECT_EQ(Time().scale, 0);
    EXPECT_FALSE(IsShown("UpdatePopup/CloseButton"));
    Play("tap UpdateButton\nwait 1");
    EXPECT_TRUE(log.Contains("market://details?id=com.zelk.eonfront"));
    EXPECT_FALSE(IsQuitRequested());
    Play("tap UpdatePopup/CancelButton");
    EXPECT_TRUE(IsQuitRequested());
}

TEST_F(NoticesTest, AnyFirstRatingPaysAndOnlyFiveStarsOpenTheStore) {
    StartGame();
    POPUP->ShowPopup(POPUP->appRatingPopup);
    Wait(4.5);
    EXPECT_FALSE(IsShown("Hand"));
    Play("until Hand 0.2\ntap Star4\nwait 2\nexpect Gems \"40\"\nexpect FirstTimeRate 1");
    EXPECT_EQ(POPUP->Top(), nullptr);
    EXPECT_FALSE(log.Contains("market://"));

    POPUP->ShowPopup(POPUP->appRatingPopup);
    Wait(5);
    EXPECT_FALSE(IsShown("Hand"));
    Play("tap Star5\nwait 2\nexpect Gems \"40\"");
    EXPECT_TRUE(log.Contains("market://"));
}

TEST_F(NoticesTest, TheHomePageOffersTheNewsOnceInARun) {
    SkipIntroductions();
    Play("until NewVersionPopup/CloseButton\nwait 1\ntap NewVersionPopup/CloseButton\nwait 1");
    Scenes().Load("Game");
    Wait(1);
    EXPECT_EQ(POPUP->Top(), nullptr);
}

TEST_F(NoticesTest, TheNoInternetPopupHoldsTheGameUntilTheNetworkIsBack) {
    StartGame();
    POPUP->CheckInternetConnection();
    EXPECT_EQ(POPUP->Top(), nullptr);
    Play("network off");
    POPUP->CheckInternetConnection();
    Play("wait 1\ntap RetryButton\nwait 1");
    EXPECT_EQ(Time().scale, 0);
    Play("network on\ntap RetryButton\nwait 1");
    EXPECT_EQ(Time().scale, 1);
}

TEST_F(NoticesTest, ADamagedSaveIsShownAtEveryStartUntilThePlayerClosesIt) {
    player.reset();
    std::ofstream(profile.path / "prefs.db") << std::string(5000, 'x');
    player.emplace(options);
    player->Start();
    Play("until SaveDamagedPopup/Buttons/OkButton 3");
    const std::string kept = (profile.path / "prefs.db.damaged-1").string();
    EXPECT_THAT(TextOf("SaveDamagedPopup/Panel/Message"), testing::EndsWith(" " + kept));
    EXPECT_TRUE(std::filesystem::exists(kept));

    Relaunch();
    player->Start();
    Play("until SaveDamagedPopup/Buttons/OkButton 3");
    EXPECT_THAT(TextOf("SaveDamagedPopup/Panel/Message"), testing::EndsWith(" " + kept)) << "not told before";
    Play("tap SaveDamagedPopup/Buttons/OkButton\nwait 3");
    EXPECT_FALSE(IsShown("SaveDamagedPopup"));

    Restart();
    EXPECT_FALSE(IsShown("SaveDamagedPopup"));
    EXPECT_FALSE(Prefs().HasKey(std::string(platform::DAMAGED_COPY_KEY)));
}

TEST_F(NoticesTest, SavesThatFailAreShownEachTimeTheyStartToFail) {
    StartGame();
    SQLite::Database file((profile.path / "prefs.db").string(), SQLite::OPEN_READWRITE);
    const auto refuseWrites = [&] {
        file.exec("CREATE TRIGGER full BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'disk is full'); END");
    };
    refuseWrites();
    Prefs().SetInt("Gold_Seen", 1);
    Wait(0.5);
    EXPECT_TRUE(IsShown("NotSavingPopup"));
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

    file.exec("DROP TRIGGER full");
    Wait(1.5);
    EXPECT_EQ(file.execAndGet("SELECT value FROM prefs WHERE key = 'Gold_Seen'").getInt(), 1);
    EXPECT_FALSE(IsShown("NotSavingPopup"));
    EXPECT_FALSE(IsShown("NotSavingMark/Mark"));

    refuseWrites();
    Prefs().SetInt("Gold_Seen", 2);
    Wait(0.5);
    EXPECT_TRUE(IsShown("NotSavingPopup"));
}

TEST_F(NoticesTest, AGameWhoseSaveAnotherHasWrittenSaysSoAndSavesNothingMore) {
    StartGame();
    Prefs().SetInt("Gold_Seen", 1);
    Wait(0.5);
    // Another game on the same profile writes the save, and leaves its mark in it.
    SQLite::Database file((profile.path / "prefs.db").string(), SQLite::OPEN_READWRITE);
    file.exec("UPDATE prefs SET value = 'another' WHERE key = char(1) || 'writer'");
    file.exec("UPDATE prefs SET value = 7 WHERE key = 'Gold_Seen'");
    Prefs().SetInt("Gold_Seen", 2);
    Wait(0.5);
    ASSERT_TRUE(IsShown("ProfileTakenPopup"));
    EXPECT_THAT(TextOf("ProfileTakenPopup/Panel/Message"), testing::StartsWith("Another game has taken this profile"));
    EXPECT_FALSE(IsShown("NotSavingPopup"));
    Play("tap ProfileTakenPopup/Buttons/OkButton\nwait 3");
    EXPECT_FALSE(IsShown("ProfileTakenPopup"));
    EXPECT_TRUE(IsShown("NotSavingMark/Mark"));
    Prefs().SetInt("Gold_Seen", 3);
    Wait(2);
    EXPECT_EQ(file.execAndGet("SELECT value FROM prefs WHERE key = 'Gold_Seen'").getInt(), 7);
    EXPECT_FALSE(IsShown("ProfileTakenPopup")) << "told twice";
}

} // namespace
} // namespace game
