/*
 * Taps through the menu and the settings, checking notice badges, switches, language and the
 * answers given without a network. The helpers open each level from the one before, so
 * OpenSettings passes through the menu. Choices are checked twice, at once and after a restart, to
 * show that they are both applied and saved.
 */
#include "game/core/AudioController.h"
#include "game/core/DataController.h"
#include "game/ui/PopupController.h"
#include "support/GameTest.h"

namespace game {
namespace {

class MenuTest : public support::GameTest {
protected:
    void OpenMenu() { Play("tap MenuButton\nwait 1"); }
    void OpenSettings() {
        OpenMenu();
        Play("tap SettingsEntry\nwait 1");
    }
};

TEST_F(MenuTest, TheBadgesClearOnceTheNewsIsReadAndTheGameRated) {
    StartGame();
    // Waiting mails would be a reason for notice of their own, so they go first and leave just the
    // news and the rating.
    DATA->mailboxData.mails.clear();
    OpenMenu();
    // An until with 0 seconds gives no time to wait, so it serves as a check that the icon is
    // already there.
    Play("until NewVersionNoticeIcon 0\ntap NewsEntry\nwait 1\nuntil NewBadge 0\ntap NewVersionPopup/CloseButton\nwait "
         "1");
    // The news is read but the game is not yet rated, so the menu's icon has to stay.
    EXPECT_TRUE(IsShown("MenuNoticeIcon"));
    OpenMenu();
    EXPECT_FALSE(IsShown("NewVersionNoticeIcon"));
    Play("until RewardAfterRatingHint 0\ntap RatingEntry\nwait 1\ntap Star1\nwait 2");
    EXPECT_FALSE(IsShown("MenuNoticeIcon"));
    OpenMenu();
    EXPECT_FALSE(IsShown("RewardAfterRatingHint"));
    Play("tap NewsEntry\nwait 1");
    EXPECT_FALSE(IsShown("NewBadge"));
}

TEST_F(MenuTest, TheSwitchesAndTheLanguageActAtOnceAndAreKept) {
    StartGame();
    OpenSettings();
    // One switch alone is turned, to show that the sound effects do not follow the music.
    Play("tap MusicSwitch\ntap SpanishButton");
    EXPECT_TRUE(AUDIO->musicSource->IsMuted());
    EXPECT_FALSE(AUDIO->sfxSource->IsMuted());
    EXPECT_EQ(TextOf("SettingPopup/Title"), "Ajustes");

    Restart();
    OpenSettings();
    EXPECT_EQ(TextOf("CurrentLanguageText"), "Español");
    // The saved state is music off and sound on. Both are turned, so each switch is seen going the
    // opposite way.
    Play("until MusicSwitch/OffText 0\nuntil SoundSwitch/OnText 0\ntap MusicSwitch\ntap SoundSwitch");
    EXPECT_FALSE(AUDIO->musicSource->IsMuted());
    EXPECT_TRUE(AUDIO->sfxSource->IsMuted());
}

TEST_F(MenuTest, TheSwitchsTwoWordsStandEquallyTall) {
    StartGame();
    // How far above the baseline a word's ink reaches, in pixels of a font of that size.
    const auto reach = [](const std::string& word, int pixels) {
        // Starts at the baseline, so a word without ink above it has a reach of 0. Otherwise the
        // tallest character decides.
        int top = 0;
        for (const TextLayout::Character& character : TextLayout(word).characters)
            top = std::max(top, Platform().images->RasterizeGlyph(character.code, pixels, 0).top);
        return top;
    };
    for (const Language& language : Locale().Languages()) {
        Locale().SetLanguage(language.name);
        const std::string on = Term("menu/switch_on").Translate(), off = Term("menu/switch_off").Translate();
        for (const int pixels : {18, 36}) // The switch's words in a window 960 pixels high, and at full size.
            EXPECT_EQ(reach(on, pixels), reach(off, pixels)) << on << " " << off << " at " << pixels;
    }
}

TEST_F(MenuTest, OfflineTheLinksAndTheAccountOnlySaySo) {
    StartGame();
    OpenSettings();
    // Held as a pointer, to tell that each tap leaves this very popup on top and opens nothing
    // over it.
    const BigPopup* settings = POPUP->Top();
    Play("network off");
    for (const std::string button : {"PrivacyButton", "CommunityButton", "SaveButton", "SignInButton"}) {
        // The wait lets the previous notice go, so that the bar found within half a second belongs
        // to this tap.
        Play("wait 5\ntap " + button + "\nuntil NotificationBar 0.5");
        EXPECT_EQ(POPUP->Top(), settings) << button;
    }
    // The log shows whether a link was opened. The same tap with the network back has to leave its
    // trace, which proves that this check can fail.
    EXPECT_FALSE(log.Contains("/privacy"));
    Play("network on\ntap PrivacyButton");
    EXPECT_TRUE(log.Contains("/privacy"));
}

} // namespace
} // namespace game
