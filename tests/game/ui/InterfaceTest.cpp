/*
 * Covers the behaviour of the interface: notices beside popups, the popup stack, locked pages, the
 * coin counter and held buttons. Each test starts in a running game at age 2 and acts through taps
 * or through POPUP, UIC and DATA, then measures what is drawn on the screen. Stack rules are
 * tested with small popups that Show defines on the spot from a name and flags. Animations take
 * time, so the waits between steps belong to the checks, and several tests deliberately act before
 * an animation has ended.
 */
#include "engine/assets/DataFolder.h"
#include "game/account/AccountPopups.h"
#include "game/battle/BattlePopups.h"
#include "game/core/DataController.h"
#include "game/items/Resource.h"
#include "game/ui/GameStateController.h"
#include "game/ui/PopupController.h"
#include "game/ui/UIController.h"
#include "playtest/Screen.h"
#include "support/GameTest.h"

namespace game {
namespace {

class InterfaceTest : public support::GameTest {
protected:
    InterfaceTest() {
        Play("set Current_Age 2");
        StartGame();
    }

    // Registers a template under the given name, then loads and shows it; it must be provided
    // before Load can find it. Doubled braces are literal ones in fmt, so ("Kept", "stackable:
    // true") gives {name: Kept, use: ui/popup, BigPopup: {stackable: true}}.
    Handle<BigPopup> Show(const std::string& name, const std::string& flags = "") {
        GameData().Provide("templates/" + name + ".yaml",
                           fmt::format("{{name: {}, use: ui/popup, BigPopup: {{{}}}}}", name, flags));
        return POPUP->ShowPopup(Template<BigPopup>::Load(name));
    }
};

TEST_F(InterfaceTest, ANoticeLeavesThePopupsTitleAndCloseButtonClear) {
    // A popup whose refusals are notices, and the tallest ones.
    for (const char* name : {"mail/gift_code_popup", "mail/mailbox_popup", "notices/new_version_popup"}) {
        const Handle<BigPopup> popup = POPUP->ShowPopup(Template<BigPopup>::Load(name));
        Wait(1);
        UIC->ShowNotificationBar(Term("mail/code_incorrect"));
        Wait(0.6);
        const Rect bar = ScreenRectOf("NotificationBar");
        EXPECT_FALSE(Overlap(bar, ScreenRectOf("Panel/TitleBar"))) << name;
        EXPECT_FALSE(Overlap(bar, ScreenRectOf("Panel/CloseButton"))) << name;
        // Closed, with time to vanish, so that the next popup is measured on an empty screen.
        popup->Close();
        Wait(1);
    }
}

TEST_F(InterfaceTest, ANoticeKeepsClearOfEveryPopupThatIsOpen) {
    // Frame by frame through the notice's life, it covers no part of a popup on the screen.
    const auto expectClear = [&](const std::string& notice) {
        SCOPED_TRACE(notice);
        bool seen = false;
        // 150 frames of 1/60 s cover 2.5 s. The wait sits in the loop's step so that it also runs
        // after the continue below; otherwise frames without a notice would not advance the game.
        for (int frame = 0; frame < 150; ++frame, Wait(1.0 / 60)) {
            const std::vector<Node*> bars = playtest::FindVisible("NotificationBar");
            if (bars.empty()) continue;
            seen = true;
            const Rect bar = ScreenRectOf(*bars.front());
            for (const char* part : {"Popups/Panel", "Popups/Panel/TitleBar", "Popups/Panel/CloseButton"})
                for (const Node* node : playtest::FindVisible(part))
                    EXPECT_FALSE(Overlap(bar, ScreenRectOf(*node))) << node->Path() << " at frame " << frame;
        }
        // Without this, a notice that did not appear at all would pass, since frames without one
        // are skipped.
        EXPECT_TRUE(seen);
    };
    // Signing in leads on to a question about the cloud save, which opens while "Signed in" shows.
    Play("tap SettingButton\nwait 1\ntap SignInButton\nwait 1\ntap GoogleButton\ntap FirstAccountButton");
    expectClear("Signed in");
    Play("tap NoDataSavedPopup/YesButton");
    expectClear("Progress saved");
    Play("tap SaveButton");
    expectClear("Progress saved from the settings");
    POPUP->DisableAllPopup();
    Wait(1);

    // Here the notice is up first and the popup opens 0.2 s later beneath it; the loop below takes
    // the opposite order.
    DATA->ShowNotice(DATA->saveDataSuccessfullyLocalizedString);
    Wait(0.2);
    POPUP->ShowPopup(POPUP->noDataSavedPopup);
    expectClear("a popup that opens under a notice");
    Wait(1);
    POPUP->DisableAllPopup();
    for (const char* name : {"notices/new_version_popup", "mail/mailbox_popup", "survival/popup"}) { // The tallest.
        POPUP->ShowPopup(Template<BigPopup>::Load(name));
        Wait(0.1);
        DATA->ShowNotice(DATA->noInternetLocalizedString);
        expectClear(name);
        POPUP->DisableAllPopup();
        Wait(1);
    }
}

TEST_F(InterfaceTest, APayoutsTwoButtonsSayTheirWordsAtOneSizeInEveryLanguage) {
    for (const char* language : {"English", "Spanish"}) {
        Locale().SetLanguage(language);
        // Closed and shown again in each language, so the labels are laid out anew. The two have
        // words of different lengths, and the drawn sizes must still agree.
        POPUP->DisableAllPopup();
        POPUP->ShowPopup(POPUP->losePopup);
        Wait(0.7);
        const auto sizeOf = [](const std::string& label) { return NodeNamed(label).GetComponent<Text>()->DrawnSize(); };
        EXPECT_EQ(sizeOf("ExitButton/Label"), sizeOf("X2CoinButton/Label")) << language;
    }
}

TEST_F(InterfaceTest, APopupHidesKeepsOrReplacesTheOneBelow) {
    // Each row holds a name, the flags of the lower popup, those of the upper one, whether the
    // lower is visible while covered, and whether it is there after the upper has closed. By
    // default it hides and returns, "stackable" keeps it visible, and the closing flag removes it
    // for good. A notice on top leaves it in place whatever its own flags say.
    const std::tuple<const char*, const char*, const char*, bool, bool> cases[] = {
        {"Hidden", "", "", false, true},
        {"Kept", "stackable: true", "", true, true},
        {"Replaced", "stackable: true, closeImmediatelyIfStackable: true", "", false, false},
        {"UnderANotice", "", "notice: true", true, true},
        {"StillUnderANotice", "stackable: true, closeImmediatelyIfStackable: true", "notice: true", true, true},
    };
    for (const auto& [name, flags, aboveFlags, shownBelow, comesBack] : cases) {
        // The declarators are evaluated from left to right, so the lower popup is shown first.
        const auto below = Show(name, flags), above = Show(std::string("Above") + name, aboveFlags);
        Wait(1);
        EXPECT_EQ(IsShown(name), shownBelow) << name;
        above->Close();
        // The second call comes while the popup is already closing and must not take the one below
        // off the stack too.
        above->Close();
        Wait(1);
        EXPECT_FALSE(above);
        EXPECT_EQ(IsShown(std::string(name) + "/Background"), comesBack) << name;
        // In the "Replaced" case both sides are null: the lower popup is gone and its handle has
        // emptied.
        EXPECT_EQ(POPUP->Top(), below.Get());
        POPUP->DisableAllPopup();
    }
}

TEST_F(InterfaceTest, TheStackSurvivesHasteAndDestroyedPopups) {
    const auto below = Show("Below");
    // The lower popup is still hiding when the upper one closes, so it must turn round and come
    // back; the tap on its close button proves that it is usable.
    Show("Brief")->Close(); // Before the one below has finished hiding.
    Wait(1);
    Play("tap Below/CloseButton\nwait 0.4");
    EXPECT_FALSE(below);

    // The node is destroyed without Close being called. The stack has to drop the dead entry, or
    // Top would still find something after "Next" has closed.
    Show("Lost")->GetNode().Destroy();
    Show("Next")->Close();
    Wait(1);
    EXPECT_FALSE(POPUP->Top());
}

TEST_F(InterfaceTest, LockedPagesSayWhyAndATabOpensOnItsFirstPage) {
    Play("tap DungeonTab");
    EXPECT_THAT(TextOf("NotificationBar/Message"), testing::HasSubstr("1-5"));
    // The refused tab leaves the current page in place.
    EXPECT_EQ(GAME_STATE->currentMainGamePanelId, 2);
    Play("tap CardsTab\nwait 2\ntap SkillCardsSubTab\ntap HeroesSubTab");
    EXPECT_EQ(TextOf("NotificationBar/Message"), "Coming soon!");
    // The sub-tab that is not available only gives a notice, so the skill cards opened just before
    // it stay on show.
    EXPECT_EQ(GAME_STATE->currentState->GetNode().name, "SkillCardsState");
    // Leaving the tab forgets its sub-page: coming back opens the stat cards, not the skill cards
    // seen last.
    Play("tap BattleTab\nwait 0.3\ntap CardsTab");
    EXPECT_TRUE(IsShown("StatCardsState"));
    EXPECT_FALSE(IsShown("SkillCardsState"));
}

TEST_F(InterfaceTest, CoinsCountAtOnceShowWhenTheyLandAndSurviveARestart) {
    int landed = 0;
    DATA->coin->Add(
        12'500, &NodeNamed("BattleTab"), nullptr, [&] { ++landed; }, "");
    // The balance changes at once, while the counter on screen still shows 0 half a second later
    // and changes when the coins land. The callback must run exactly once.
    EXPECT_EQ(DATA->coin->Quantity(), 12'500);
    Wait(0.5);
    EXPECT_EQ(TextOf("CoinCounter/QuantityText"), "0");
    Wait(1);
    EXPECT_EQ(TextOf("CoinCounter/QuantityText"), "12.5K");
    EXPECT_EQ(landed, 1);

    Restart();
    // The 12,500 coins are still there after the restart, so this sum would overflow; it has to
    // stop at the largest value instead of turning negative.
    DATA->coin->Add(INT64_MAX, nullptr, nullptr, {}, "");
    EXPECT_EQ(DATA->coin->Quantity(), INT64_MAX);
    DATA->coin->SetQuantity(100);
    // Spending more than is held ends at 0, not at -150.
    DATA->coin->Spend(250, nullptr, "");
    EXPECT_EQ(TextOf("CoinCounter/QuantityText"), "0");
}

TEST_F(InterfaceTest, AHeldButtonRepeatsAndThenClicks) {
    DATA->coin->Add(1000, nullptr, nullptr, {}, "");
    player->Press(NodeNamed("FoodUpgrade/UpgradeButton").Position());
    // Repeats start after 0.4 s and follow every 0.08 s, so a hold of 0.6 s sees those at 0.4,
    // 0.48 and 0.56. The extra half interval keeps the check clear of the next one.
    Wait(0.4 + 2.5 * 0.08);
    Play("expect Food_Production_Level 3");
    player->Release();
    // Letting go counts as one more click, the fourth purchase; together the four cost 41 of the
    // 1000 coins.
    Play("wait 1\nexpect Food_Production_Level 4\nexpect Coins \"959\"");
}

} // namespace
} // namespace game
