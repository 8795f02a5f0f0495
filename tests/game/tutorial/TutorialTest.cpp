#include "game/core/DataController.h"
#include "game/items/Resource.h"
#include "game/tutorial/TutorialController.h"
#include "platform/Device.h"
#include "support/GameTest.h"

namespace game {
namespace {

using TutorialTest = support::GameTest;

TEST_F(TutorialTest, PanelsComeOneAtATimeAndBeforeTheTutorial) {
    Play("set Story_Show 1\nset Current_Age 1\nset Number_Of_Time_Play_Battle 2\nuntil UnlockNewFeaturePanel");
    for (const char* feature : {"Evolution", "Relics", "Shop"}) {
        Play("tap 540 960\nwait 1"); // Too early to close it.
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
    EXPECT_THROW(Play("tap BattleButton"), std::runtime_error);
    Play("wait 1.2\nexpect Tutorial_Upgrade_Completed 1\nexpect Food_Production_Level \"\"\ntap BattleButton");
    EXPECT_EQ(Time().scale, 1);
}

TEST_F(TutorialTest, OnlyAListedDeviceGetsTheCheatPopup) {
    StartGame();
    Play("tap SettingButton\nwait 0.6");
    EXPECT_FALSE(IsShown("CheatButton"));
    DATA->deviceIdData.deviceId = {Platform().device->Info().uniqueId};
    Play("tap CloseButton\nwait 0.5\ntap SettingButton\nwait 0.6\ntap CheatButton\nwait 0.6");
    EXPECT_EQ(TextOf("CurrentItemQuantityText"), "Incorrect item id");
    Play("tap ItemIdInputField\ntype 1\ntap ItemAmountInputField\ntype 12500\ntap ItemAmountButton\ntap "
         "ItemAmountInputField\ntype x\n"
         "tap ItemAmountButton\ntap AgeInputField\ntype 3\ntap AgeButton\ntap AgeInputField\ntype 0\ntap "
         "AgeButton\nexpect Current_Age 3");
    EXPECT_EQ(TextOf("CurrentItemQuantityText"), "Current Quantity: 12.5K");
    EXPECT_EQ(DATA->gem->Quantity(), 12'500);
}

} // namespace
} // namespace game
