/*
 * Takes the save through its JSON document and back: which keys an export lists and in what order,
 * how the text is laid out, and what an import leaves in the preference store. The tests read the
 * entries about to be exported from the data controller and compare the whole store before and
 * after an import. A started game has to come first, since the controller and the store belong to
 * it.
 */
#include "game/account/SerializedPrefs.h"
#include "game/campaign/Timeline.h"
#include "game/chests/BattleChest.h"
#include "game/core/DataController.h"
#include "support/GameTest.h"

namespace game {
namespace {

using namespace testing;
using SaveDocumentTest = support::GameTest;

/// Whether the entries, as " key=value", hold these runs in this order.
template <class Entry>
void ExpectRuns(const std::vector<Entry>& entries, const std::vector<std::string>& runs) {
    // Every entry and every searched run begins with a space, so a run matches only from the start
    // of a key: "Card_Amount=0" is not found inside "Summon_Card_Amount=0". The end of a run is
    // open, which is why a run that ends in an empty value carries a trailing space.
    std::string text;
    for (const Entry& entry : entries) text += fmt::format(" {}={}", entry.Key, entry.Value);
    // The search for the next run starts where the last one was found, so runs have to come in
    // order. Keys within one run must be neighbours, while other keys may stand between two runs.
    std::size_t at = 0;
    for (const std::string& run : runs) {
        at = text.find(" " + run, at);
        // A failed ASSERT leaves only this helper, so the first missing run ends the search and
        // the calling test goes on with its next check.
        ASSERT_NE(at, text.npos) << run << " is missing or out of place in" << text;
    }
}

TEST_F(SaveDocumentTest, AnEmptySaveExportsEveryKeyInOrderWithItsDefault) {
    StartGame();
    DATA->ResetData();
    const SerializedPrefs prefs = DATA->Prefs();
    ExpectRuns(prefs.IntegerPrefs,
               {"Number_Of_Time_Play_Battle=0 X2_Speed_Time=0 Can_Go_To_Next_Timeline=0 Current_Timeline=0 "
                "Current_Age=0 Current_Battle_Index=0 Base_Health_Level=0 Food_Production_Level=0 Music=1 Sound=1 "
                "Number_Rewarded_Ads_Viewed=0 Start_Level_0_0=0 Win_Level_0_1=0 Start_Level_0_6=0 Start_Level_1_5=0 "
                "Number_Of_Times_Received_Gem_Free=0 Number_Of_Times_Received_Gem_Ads=0 FirstTimeRate=0 "
                "Ads_Summon_Button_0_Number=0 Story_Show=0 Summon_Insurance_Amount=10 Card_Amount=0",
                "Tutorial_X2_Speed_Button_Completed=0 Timeline_0_UnLocked=1 Timeline_1_UnLocked=0",
                "Club_Opened=0 Club_Level=0 Club_Amount=0 Club_Max_Amount=0 Club_Is_New_Card=1 "
                "Club_Checked_Information=0",
                "Burn_Skill_Card_Opened=0 Burn_Skill_Card_Level=0 Burn_Skill_Card_Amount=0 Burn_Skill_Card_Star=0 "
                "Skill_Card_Burn_Max_Amount=0 Skill_Card_Burn_Is_New_Card=1 Skill_Card_Burn_Checked_Information=0",
                "Notice_Cloud_Viewed=0 Skip_Time_Mastery_Node_Button_Ads_Amount=0",
                "Dungeon_0_Chapter=0 Dungeon_0_Ads_Enter_Button_Number=0 Dungeon_0_Chapter_0_Completed=0"});
    ExpectRuns(prefs.StringPrefs,
               {"Skip_Time_Mastery_Node_Button_Time_Reset_Ads= ", "Shop_Unlock_Condition_Panel_Showed=False",
                fmt::format("Battle_Rewards_{0}_Can_Collect=False Battle_Rewards_{0}_Collected=False",
                            DATA->AgeInUse().battleChests.at(0)->id),
                "Daily_Missions_Time_Reset= Daily_Missions_Id_Today= ", "Allies_Opened_Id=0", "EventNinjaScroll=0",
                "ScifiEventSerumTube=0 Coins=0 EnhancementPotion=0 Gems=0 BlueGem=0 PurpleTicket=0",
                "Dungeon_0_Key_Amount=0 Dungeon_0_Ads_Enter_Button_Time_Reset= Dungeon_0_Key_Time_Reset= ",
                "Gem_Free_Button_Time_Reset= Ads_Summon_Button_0_Time_Reset= Skill_Card_Slot_0= ",
                "Save_Data_Prompt_Popup_Show_Again=True Sign_In_Prompt_Popup_Show_Again=True"});
    EXPECT_THAT(DATA->DataToJson(),
                ContainsRegex(R"(^\{\s+"IntegerPrefs": \[\s+\{\s+"Key": .*"FloatPrefs": \[\],\s+"Str)"));
}

TEST_F(SaveDocumentTest, ExportWipeAndImportGiveBackEveryExportedKeyAndNoOther) {
    StartGame();
    DATA->ResetData();
    const SerializedPrefs exported = DATA->Prefs();
    // The integers become -2, -4, -6 and so on. No two keys share a value and none keeps a
    // default, so a swapped or skipped key shows in the comparison.
    int value = 0;
    // Multiples of the number of timelines, so that the same one is in use.
    for (const IntegerPref& entry : exported.IntegerPrefs) Prefs().SetInt(entry.Key, value -= 2);
    // The quote has to be escaped in JSON and the é takes more than one byte, so these texts also
    // check that the document's encoding gives back what went in.
    for (const StringPref& entry : exported.StringPrefs) Prefs().SetString(entry.Key, fmt::format("\"é{}", ++value));
    Prefs().SetString("Number_Of_Signed_In", "3");
    // Taken of the whole store and before the export, so the comparison at the end would also
    // catch a key that the export itself wrote.
    const platform::PreferenceMap before = Prefs().All();
    const std::string json = DATA->DataToJson();

    DATA->ResetData();
    // Written after the export, so the document does not know it. The final comparison holds only
    // if the import clears the store instead of merging into it.
    Prefs().SetInt("Play_count_0_1", 4);
    ASSERT_TRUE(DATA->LoadDataFromJson(json));
    EXPECT_EQ(Prefs().All(), before);
}

TEST_F(SaveDocumentTest, ADocumentIsAppliedWholeOrNotAtAll) {
    StartGame();
    const platform::PreferenceMap before = Prefs().All();
    // These go from text that is not JSON, through a wrong root, a list of the wrong type and an
    // entry without its key, to values that are no 32-bit integer: 3000000000 is above 2147483647.
    // The last one has a good integer entry before a bad string entry, so it passes only if
    // everything is checked before anything is written.
    for (const char* bad :
         {"", "[]", "null", R"({"IntegerPrefs": {}})", R"({"IntegerPrefs": [{"Value": 1}]})",
          R"({"IntegerPrefs": [{"Key": "A", "Value": 1.5}]})",
          R"({"IntegerPrefs": [{"Key": "A", "Value": 3000000000}]})",
          R"({"IntegerPrefs": [{"Key": "A", "Value": 1}], "StringPrefs": [{"Key": "B", "Value": 1}]})"}) {
        EXPECT_FALSE(DATA->LoadDataFromJson(bad)) << bad;
        EXPECT_EQ(Prefs().All(), before) << bad;
    }
    // Unknown members and absent lists are accepted here, a whole number may stand for a float,
    // and of two entries with one key the later wins, so A ends as 2.5.
    EXPECT_TRUE(DATA->LoadDataFromJson(
        R"({"Other": 1, "FloatPrefs": [{"Key": "A", "Value": 1}, {"Key": "A", "Value": 2.5}]})"));
    // Number_Of_Signed_In is in the store although the document does not name it; everything else
    // the game had stored is gone.
    EXPECT_EQ(Prefs().All(), (platform::PreferenceMap{{"A", 2.5}, {"Number_Of_Signed_In", "0"}}));
}

} // namespace
} // namespace game
