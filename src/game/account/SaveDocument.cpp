// Which keys a cloud save carries, in the document's order. A restore resets every key that is not listed here.

#include "game/account/SerializedPrefs.h"
#include "game/backend/FirebaseServiceController.h"
#include "game/calendars/DailyRewardPopup.h"
#include "game/campaign/Timeline.h"
#include "game/cards/SkillCard.h"
#include "game/cards/SkillCardController.h"
#include "game/cards/SkillCardsState.h"
#include "game/cards/StatCard.h"
#include "game/chests/BattleChest.h"
#include "game/core/DataController.h"
#include "game/dungeons/Dungeon.h"
#include "game/dungeons/DungeonState.h"
#include "game/dungeons/DungeonTypeUI.h"
#include "game/events/RecurringEvent.h"
#include "game/mastery/MasteryNode.h"
#include "game/missions/DailyMissionController.h"
#include "game/notices/NewVersionPopup.h"
#include "game/tutorial/TutorialController.h"
#include "game/ui/GameStateController.h"
#include "game/ui/PopupController.h"
#include "game/unlocks/UnlockCondition.h"

namespace game {
namespace {

/// In the order of the dungeon page.
std::vector<const Dungeon*> ListedDungeons() {
    std::vector<const Dungeon*> dungeons;
    for (const MainDungeonTypeUI* group : GAME_STATE->dungeonState->mainDungeonTypeUis)
        dungeons.insert(dungeons.end(), group->dungeons.begin(), group->dungeons.end());
    return dungeons;
}

void AddIntegers(SerializedPrefs& prefs) {
    prefs.AddInt("Number_Of_Time_Play_Battle");
    prefs.AddInt("X2_Speed_Time");
    prefs.AddInt("Can_Go_To_Next_Timeline");
    prefs.AddInt("Current_Timeline");
    prefs.AddInt("Current_Age");
    prefs.AddInt("Current_Battle_Index");
    prefs.AddInt("Base_Health_Level");
    prefs.AddInt("Food_Production_Level");
    prefs.AddInt("Music", 1);
    prefs.AddInt("Sound", 1);
    prefs.AddInt("Number_Rewarded_Ads_Viewed");
    prefs.AddInt("Start_Level_0_0");
    prefs.AddInt("Win_Level_0_1");
    prefs.AddInt("Start_Level_0_6");
    prefs.AddInt("Start_Level_1_5");
    prefs.AddInt("Number_Of_Times_Received_Gem_Free");
    prefs.AddInt("Number_Of_Times_Received_Gem_Ads");
    prefs.AddInt("FirstTimeRate");
    prefs.AddInt("Ads_Summon_Button_0_Number");
    prefs.AddInt("Story_Show");
    prefs.AddInt("Summon_Insurance_Amount", 10);
    prefs.AddInt("Card_Amount");
    for (const DailyRewardPopup* calendar : POPUP->dailyRewardPopups)
        for (const DailyReward* day : calendar->dailyRewards)
            prefs.AddInt(fmt::format("Daily_Reward_{}_Day_{}_Collected", day->dailyRewardId, day->dayNumber));
    prefs.AddInt("Tutorial_X2_Speed_Button_Completed");
    for (const Timeline* timeline : DATA->timelines)
        prefs.AddInt(fmt::format("Timeline_{}_UnLocked", timeline->id), timeline->id == 0);
    for (const StatCard* card : STAT_CARD_CONTROLLER->cards) {
        for (const char* suffix : {"_Opened", "_Level", "_Amount", "_Max_Amount"}) prefs.AddInt(card->id + suffix);
        prefs.AddInt(card->id + "_Is_New_Card", 1);
        prefs.AddInt(card->id + "_Checked_Information");
    }
    for (const SkillCard* card : SKILL_CONTROLLER->cards) {
        for (const char* suffix : {"Opened", "Level", "Amount", "Star"})
            prefs.AddInt(card->id + "_Skill_Card_" + suffix);
        prefs.AddInt("Skill_Card_" + card->id + "_Max_Amount");
        prefs.AddInt("Skill_Card_" + card->id + "_Is_New_Card", 1);
        prefs.AddInt("Skill_Card_" + card->id + "_Checked_Information");
    }
    for (const Tutorial* tutorial : TUTORIAL->tutorials) prefs.AddInt(tutorial->CompletedFlag().Key());
    for (const NewVersionNoticeItem* notice : POPUP->newVersionPopup->newVersionNoticeItems)
        prefs.AddInt("Notice_" + notice->id + "_Viewed");
    prefs.AddInt("Skip_Time_Mastery_Node_Button_Ads_Amount");
    for (const MasteryNode* node : DATA->masteryNodes) prefs.AddInt(node->id + "_Mastery_Node_Level");
    for (const Mail& mail : DATA->mailboxData.mails)
        for (const std::string& key :
             {mail.giftCode + "_Entered", "MailBoxClaim_" + mail.id, "MailBoxDelete_" + mail.id})
            prefs.AddInt(key);
    for (const DailyMission* mission : DAILY_MISSION->dailyMissions)
        prefs.AddInt("Daily_Mission_" + mission->missionName + "_Complete");
    for (const RecurringEvent* event : RECURRING_EVENT->events) {
        prefs.AddInt(event->EnemySpawnPercent().Key(), event->baseSpawnPercent);
        prefs.AddInt(event->FirstTimeOpenEventPopup().Key());
    }
    for (const Dungeon* dungeon : ListedDungeons()) {
        prefs.AddInt(fmt::format("Dungeon_{}_Chapter", dungeon->id));
        prefs.AddInt(fmt::format("Dungeon_{}_Ads_Enter_Button_Number", dungeon->id));
        for (const DungeonChapterInfor* chapter : dungeon->chaptersInfor)
            prefs.AddInt(fmt::format("Dungeon_{}_Chapter_{}_Completed", chapter->dungeonId, chapter->chapterId));
    }
}

void AddStrings(SerializedPrefs& prefs) {
    for (const DailyRewardPopup* calendar : POPUP->dailyRewardPopups)
        prefs.AddString("Daily_Reward_" + calendar->id + "_Last_Time_Can_Collect_Reward");
    prefs.AddString("Skip_Time_Mastery_Node_Button_Time_Reset_Ads");
    for (const MasteryNode* node : DATA->masteryNodes) prefs.AddString(node->id + "_Mastery_Node_Upgrade_Time");
    for (const UnlockCondition* condition : DATA->unlockConditionsShowPanel)
        prefs.AddString(condition->id + "_Unlock_Condition_Panel_Showed", "False");
    for (const UnlockCondition* condition : DATA->masteryUnlockConditions)
        prefs.AddString(condition->id + "_Unlocked_By_Mastery", "False");
    for (const Age* age : DATA->TimelineInUse().ages)
        for (const BattleChest* chest : age->battleChests) {
            prefs.AddString(fmt::format("Battle_Rewards_{}_Can_Collect", chest->id), "False");
            prefs.AddString(fmt::format("Battle_Rewards_{}_Collected", chest->id), "False");
        }
    prefs.AddString("Daily_Missions_Time_Reset");
    prefs.AddString("Daily_Missions_Id_Today");
    for (const Mail& mail : DATA->mailboxData.mails) prefs.AddString("TimeMailBoxClaim_" + mail.id);
    prefs.AddString("Allies_Opened_Id", "0");
    for (const DailyMission* mission : DAILY_MISSION->dailyMissions) {
        prefs.AddString("Daily_Mission_Progress_Required_" + mission->missionName, "0");
        prefs.AddString("Daily_Mission_Progress_" + mission->missionName, "0");
    }
    prefs.AddString("EventNinjaScroll", "0");
    for (const RecurringEvent* event : RECURRING_EVENT->events) prefs.AddString(event->EventScore().Key(), "0");
    for (const char* key : {"ScifiEventSerumTube", "Coins", "EnhancementPotion", "Gems", "BlueGem", "PurpleTicket"})
        prefs.AddString(key, "0");
    for (const Dungeon* dungeon : ListedDungeons()) {
        prefs.AddString(dungeon->key->id + "_Amount", "0");
        prefs.AddString(fmt::format("Dungeon_{}_Ads_Enter_Button_Time_Reset", dungeon->id));
        prefs.AddString(dungeon->key->id + "_Time_Reset");
    }
    prefs.AddString("Gem_Free_Button_Time_Reset");
    prefs.AddString("Ads_Summon_Button_0_Time_Reset");
    for (const SkillCardSlot* slot : GAME_STATE->skillCardsState->skillCardSlots)
        prefs.AddString(fmt::format("Skill_Card_Slot_{}", slot->slotId));
    prefs.AddString("Save_Data_Prompt_Popup_Show_Again", "True");
    prefs.AddString("Sign_In_Prompt_Popup_Show_Again", "True");
}

} // namespace

SerializedPrefs DataController::Prefs() const {
    SerializedPrefs prefs;
    AddIntegers(prefs);
    AddStrings(prefs);
    return prefs;
}

std::string DataController::DataToJson() const {
    return Prefs().ToJson();
}

std::string DataController::ResetDataToJson() {
    // The store sees none of this: a frame's writes are one transaction.
    const platform::PreferenceMap kept = engine::Prefs().All();
    ResetData();
    const std::string json = DataToJson();
    engine::Prefs().DeleteAll();
    for (const auto& [key, value] : kept) engine::Prefs().Set(key, value);
    return json;
}

void DataController::ResetData() {
    const std::int64_t signIns = FIREBASE_SERVICE->NumberOfSignedIn();
    engine::Prefs().DeleteAll();
    FIREBASE_SERVICE->SetNumberOfSignedIn(signIns);
}

bool DataController::LoadDataFromJson(const std::string& json) {
    return LoadDocument("of the cloud save", json, [this](const Json& document) {
        const SerializedPrefs prefs = SerializedPrefs::FromJson(document);
        ResetData();
        prefs.Store();
    });
}

} // namespace game
