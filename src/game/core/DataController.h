/// The player's campaign progress and global switches, the registries of shared assets, and the remote documents.
/// Nothing is cached: every property reads the preferences, so a restored save takes effect at once.
#pragma once

#include "game/core/Pref.h"
#include "game/core/RemoteDocument.h"
#include "game/core/Singleton.h"
#include "game/mail/Mail.h"

namespace game {

class Age;
class Dungeon;
class Item;
class MasteryNode;
class MasteryUnlockCondition;
class PlayProgressUnlockCondition;
class PreBattleUpgrade;
class Resource;
class Timeline;
class UnlockCondition;
struct SerializedPrefs;

/// The test devices.
struct DeviceIdData {
    bool CheckDeviceId(const std::string& id) const { return std::ranges::count(deviceId, id) > 0; }

    std::vector<std::string> deviceId;
};

class DataController : public SingletonPersistent<DataController> {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    /// Once a run, as "Game" first starts: pays what a result popup still owed when the game was left, as the
    /// reload's payment would have, with the daily missions there to count it.
    void PayLeftOverPayouts();

    /// How many timelines the player has left behind. It keeps rising while the campaign loops.
    int CurrentTimeline() const { return currentTimeline.Get(0, limitedTimeline); }
    /// Also starts that timeline from its first age and battle.
    void SetCurrentTimeline(int timeline);
    /// The index of the timeline data that CurrentTimeline plays.
    int TimelineId() const { return CurrentTimeline() % int(timelines.size()); }
    Timeline& TimelineInUse() const { return *timelines[TimelineId()]; }

    int CurrentAge() const;
    /// Also takes away the coins, allies and upgrades of the age.
    void SetCurrentAge(int age);
    Age& AgeInUse() const;

    int CurrentBattleIndex() const;
    void SetCurrentBattleIndex(int index) { currentBattleIndex.Set(index); }
    bool CanGoToNextTimeline() const { return canGoToNextTimeline.Get(); }
    void SetCanGoToNextTimeline(bool can) { canGoToNextTimeline.Set(can); }
    /// Whether the player has reached that age of that timeline.
    bool TimelineAndAgeCondition(int timeline, int age) const;

    std::vector<int> AlliesOpenedId() const { return alliesOpenedId.Get(); }
    bool IsAllyOpened(int id) const { return std::ranges::count(AlliesOpenedId(), id) > 0; }
    void AddNewAllyOpenedId(int id);

    int NumberOfTimePlayBattle() const { return numberOfTimePlayBattle.Get(0, LARGEST_COUNT); }
    void SetNumberOfTimePlayBattle(int count) { numberOfTimePlayBattle.Set(count); }
    int NumberRewardedAdsViewed() const { return numberRewardedAdsViewed.Get(0, LARGEST_COUNT); }
    void SetNumberRewardedAdsViewed(int count) { numberRewardedAdsViewed.Set(count); }

    /// Seconds of speed-up left.
    int X2SpeedTime() const { return x2SpeedTime.Get(0, LARGEST_COUNT); }
    void SetX2SpeedTime(int seconds) { x2SpeedTime.Set(seconds); }
    bool HaveX2Speed() const { return X2SpeedTime() != 0; }

    bool Music() const { return music.Get(); }
    void SetMusic(bool on) { music.Set(on); }
    bool Sound() const { return sound.Get(); }
    void SetSound(bool on) { sound.Set(on); }

    std::string FormatTimeSecond(std::int64_t seconds) const;
    bool IsTestUser() const;

    /// In the notification bar, if the scene has one.
    void ShowNotice(const Term& notice) const;
    /// Whether the device is online; if not, the player is told.
    bool RequireInternet() const;

    // The cloud save (account/SaveDocument.cpp). Exporting needs the "Game" scene.
    SerializedPrefs Prefs() const;
    std::string DataToJson() const;
    /// What DataToJson would give after ResetData. The save stays as it is.
    std::string ResetDataToJson();
    /// Deletes every key but the sign-in counter.
    void ResetData();
    /// ResetData, then the document's keys. False, with nothing changed, for a document that does not fit.
    bool LoadDataFromJson(const std::string& json);

    /// For when the fetch has ended: reads the documents, then starts what depends on them.
    void LoadRemoteConfig();
    /// Reads this controller's remote documents. One that does not fit leaves the values in force.
    void LoadDocuments(const DocumentSource& textOf);
    void LoadDocuments(const DocumentLoader& load);

    int limitedTimeline = 0; ///< The highest timeline the player may reach.
    Resource* coin = nullptr;
    Resource* gem = nullptr;
    Resource* enhancementPotion = nullptr;
    Resource* purpleTicket = nullptr;

    Term noInternetLocalizedString;
    Term signInSuccessfullyLocalizedString;
    Term signOutSuccessfullyLocalizedString;
    Term saveDataSuccessfullyLocalizedString;
    Handle<Node> loadingStatusCanvas; ///< Covers the screen while the account or the cloud is being asked.

    std::vector<Item*> items;
    std::vector<Item*> payoutCurrencies; ///< What the result popups pay once "Game" has loaded again.
    std::vector<Timeline*> timelines;
    std::vector<Dungeon*> dungeons;
    std::vector<PreBattleUpgrade*> preBattleUpgrades;
    std::vector<PlayProgressUnlockCondition*> playProgressUnlockConditions;
    std::vector<MasteryUnlockCondition*> masteryUnlockConditions;
    std::vector<UnlockCondition*> unlockConditionsShowPanel;
    std::vector<MasteryNode*> masteryNodes;

    MailboxData mailboxData;
    DeviceIdData deviceIdData;

private:
    /// Leaves room to count on from a damaged save.
    static constexpr int LARGEST_COUNT = 2'000'000'000;

    void ApplyAppSettings() const;
    void ResetAgeData();
    void LoadMailboxData(const Json& document) { mailboxData = MailboxData::Read(document, items); }
    void LoadDeviceIdData(const Json& document);
    void LoadPlayProgressUnlockConditionsData(const Json& document) const;

    bool leftOverPayoutsPaid = false;
    Term dayLocalizedString, hourLocalizedString, minuteLocalizedString, secondLocalizedString;

    Pref<int> currentTimeline{"Current_Timeline"};
    Pref<int> currentAge{"Current_Age"};
    Pref<int> currentBattleIndex{"Current_Battle_Index"};
    Pref<int> numberOfTimePlayBattle{"Number_Of_Time_Play_Battle"};
    Pref<int> numberRewardedAdsViewed{"Number_Rewarded_Ads_Viewed"};
    Pref<int> x2SpeedTime{"X2_Speed_Time"};
    Pref<bool> canGoToNextTimeline{"Can_Go_To_Next_Timeline"};
    Pref<bool> music{"Music", true};
    Pref<bool> sound{"Sound", true};
    Pref<std::vector<int>> alliesOpenedId{"Allies_Opened_Id", {0}};
};

} // namespace game
