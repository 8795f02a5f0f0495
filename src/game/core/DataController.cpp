/*
 * Keeps the player's place in the campaign in the preferences and feeds documents into the shared
 * assets. The place is nested: a new timeline starts again at age 0 and battle 0, and a new age
 * takes away what was gained in the last one. Documents pass through one list of keys twice, first
 * with the local texts in Start, so the game can run at once, then with the fetched ones in
 * LoadRemoteConfig, which replace those values.
 */
#include "game/core/DataController.h"

#include "game/analytics/ZelkController.h"
#include "game/backend/FirebaseServiceController.h"
#include "game/campaign/Timeline.h"
#include "game/chests/BattleChest.h"
#include "game/core/Utilities.h"
#include "game/dungeons/Dungeon.h"
#include "game/items/OwedPayout.h"
#include "game/items/Resource.h"
#include "game/mastery/MasteryNode.h"
#include "game/notices/InAppUpdateController.h"
#include "game/ui/UIController.h"
#include "game/unlocks/UnlockCondition.h"
#include "game/upgrades/PreBattleUpgrade.h"
#include "platform/Device.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {
constexpr int TARGET_FRAME_RATE = 60;
}

void DataController::Describe(Fields& fields) {
    fields.AtLeast(0).Required(NAMED(limitedTimeline));
    fields.Unique().Required(NAMED(timelines, dungeons, preBattleUpgrades));
    // TimelineId takes a remainder by the number of timelines, which an empty list would make a
    // division by zero.
    fields.Check(!timelines.empty(), "timelines", "at least one is needed");
    for (std::size_t place = 0; place < dungeons.size() && fields.IsBinding(); ++place)
        if (dungeons[place]->id != int(place))
            dungeons[place]->Source().At("id").Fail(fmt::format(
                "a dungeon's id is its place among the dungeons, here {}, not {}", place, dungeons[place]->id));
    fields.Unique().Required(NAMED(items, payoutCurrencies));
    fields.Required(NAMED(coin, gem, enhancementPotion, purpleTicket));
    fields.Unique().Required(NAMED(playProgressUnlockConditions, masteryUnlockConditions, unlockConditionsShowPanel));
    fields.Unique().Required(NAMED(masteryNodes));
    fields.Required(NAMED(dayLocalizedString, hourLocalizedString, minuteLocalizedString, secondLocalizedString));
    fields.Required(NAMED(noInternetLocalizedString, signInSuccessfullyLocalizedString));
    fields.Required(
        NAMED(signOutSuccessfullyLocalizedString, saveDataSuccessfullyLocalizedString, loadingStatusCanvas));
    fields.Action("LoadRemoteConfig", &DataController::LoadRemoteConfig);
}

void DataController::Start() {
    ApplyAppSettings();
    // "Game" does not wait for the remote configuration, which may never come. A shipped text that does not fit
    // stops the start.
    LoadDocuments(LoadLocalDocument);
}

void DataController::PayLeftOverPayouts() {
    // The flag is set before the payment starts, so a second call in the same run pays nothing.
    if (!std::exchange(leftOverPayoutsPaid, true)) OwedPayout::PayLeftOver(payoutCurrencies);
}

void DataController::ApplyAppSettings() const {
    platform::Display& display = *Platform().display;
    display.SetVerticalSync(false);
    display.SetTargetFrameRate(TARGET_FRAME_RATE);
    display.SetKeepAwake(true);
}

// The chests are locked first because TimelineInUse reads the stored number: once the new one is
// stored, it would name the timeline being entered and the old chests would keep their flags.
void DataController::SetCurrentTimeline(int timeline) {
    for (const Age* age : TimelineInUse().ages) {
        for (const BattleChest* chest : age->battleChests) {
            chest->SetCanCollect(false);
            chest->SetCollected(false);
        }
    }
    timeline = std::clamp(timeline, 0, limitedTimeline);
    currentTimeline.Set(timeline);
    // The number may pass the end of the list while the campaign loops. With 5 timelines, number 7
    // plays index 2, and there is no entry 7 to unlock.
    if (timeline < std::ssize(timelines)) timelines[timeline]->SetUnlocked(true);
    SetCurrentAge(0);
    // SetCurrentAge leaves the battle index alone, so it is set back here.
    SetCurrentBattleIndex(0);
}

int DataController::CurrentAge() const {
    // The stored age is read within the ages of the timeline in use, because AgeInUse indexes the
    // list with it unchecked.
    return currentAge.Get(0, TimelineInUse().LastAge());
}

void DataController::SetCurrentAge(int age) {
    currentAge.Set(age);
    ResetAgeData();
}

void DataController::ResetAgeData() {
    SetCanGoToNextTimeline(false);
    for (const PreBattleUpgrade* upgrade : preBattleUpgrades) upgrade->Reset();
    // Ally 0 stays open, as in a new save, so a reset never leaves the player without one.
    alliesOpenedId.Set({0});
    coin->ResetQuantity();
}

Age& DataController::AgeInUse() const {
    return *TimelineInUse().ages[CurrentAge()];
}

int DataController::CurrentBattleIndex() const {
    // Battles share the bound of the ages: the index runs from 0 to the timeline's last age.
    return currentBattleIndex.Get(0, TimelineInUse().LastAge());
}

bool DataController::TimelineAndAgeCondition(int timeline, int age) const {
    // Pairs compare the timeline first and the age only on a tie. A player at timeline 2, age 0
    // has reached timeline 1, age 4, but not timeline 2, age 1.
    return std::pair(CurrentTimeline(), CurrentAge()) >= std::pair(timeline, age);
}

void DataController::AddNewAllyOpenedId(int id) {
    std::vector<int> ids = AlliesOpenedId();
    // An id that is already there is stored twice, which IsAllyOpened reads the same way, as it
    // asks only for a count above 0.
    ids.push_back(id);
    alliesOpenedId.Set(ids);
}

std::string DataController::FormatTimeSecond(std::int64_t seconds) const {
    return Utilities::FormatTimeSecond(seconds, dayLocalizedString, hourLocalizedString, minuteLocalizedString,
                                       secondLocalizedString);
}

bool DataController::IsTestUser() const {
    return deviceIdData.CheckDeviceId(Platform().device->Info().uniqueId);
}

void DataController::ShowNotice(const Term& notice) const {
    // The UIController lives only as long as the "Game" scene. Find gives null elsewhere, and the
    // notice is then dropped.
    if (UIController* effects = UIC.Find()) effects->ShowNotificationBar(notice);
}

bool DataController::RequireInternet() const {
    const bool online = Utilities::IsOnline();
    if (!online) ShowNotice(noInternetLocalizedString);
    return online;
}

void DataController::LoadRemoteConfig() {
    LoadDocuments([](const std::string& key) { return FIREBASE_SERVICE->GetRemoteConfigData(key); });
    IN_APP_UPDATE->CheckForUpdate();
    ZELK_CONTROLLER->Init();
}

void DataController::LoadDocuments(const DocumentSource& textOf) {
    LoadDocuments([&](const std::string& key, const std::function<void(const Json&)>& apply) {
        LoadDocument(key, textOf(key), apply);
    });
}

// Names each document and what takes it in, while the caller's function decides where the text
// comes from. A new document added here is therefore read both at the start and after the fetch.
void DataController::LoadDocuments(const DocumentLoader& load) {
    load("mail_box_and_gift_code_data", [&](const Json& document) { LoadMailboxData(document); });
    load("deviceid_data", [&](const Json& document) { LoadDeviceIdData(document); });
    load("play_progress_unlock_condition_data",
         [&](const Json& document) { LoadPlayProgressUnlockConditionsData(document); });
    // The function passed to load refers to this loop's own index, so load must call it before
    // returning and not keep it for later.
    for (std::size_t i = 0; i < timelines.size(); ++i)
        load(fmt::format("timeline_{}_enemy_wave_data", i),
             [&](const Json& document) { timelines[i]->LoadEnemyWaveData(document); });
    for (Dungeon* dungeon : dungeons)
        load(fmt::format("dungeon_{}_enemy_wave_data", dungeon->id),
             [&](const Json& document) { dungeon->LoadEnemyWaveData(document); });
}

void DataController::LoadDeviceIdData(const Json& document) {
    // The ids gather in a local list that replaces the one in force only at the end, so an entry
    // that is not a text throws with the old list still whole.
    DeviceIdData read;
    for (const Json& id : JsonList(document, "deviceId")) {
        if (!id.is_string()) throw std::runtime_error("deviceId must list texts, not " + id.dump());
        read.deviceId.push_back(id.get<std::string>());
    }
    deviceIdData = std::move(read);
}

void DataController::LoadPlayProgressUnlockConditionsData(const Json& document) const {
    const Json list = JsonList(document, "data");
    std::map<std::string, std::array<int, 3>> records; // The first of an id wins.
    // All records are read before a condition is touched, so if one fails to read, no condition is
    // left changed beside others that are not. The numbers of a repeated id are still read, though
    // not kept.
    for (const Json& record : ArrayOf(list))
        records.try_emplace(JsonText(record, "id"),
                            std::array{WholeNumber(record, "timelineId"), WholeNumber(record, "ageId"),
                                       WholeNumber(record, "battlePlayCount")});
    for (PlayProgressUnlockCondition* condition : playProgressUnlockConditions) {
        // A condition the document does not mention keeps the values it has, and a record whose id
        // matches no condition is ignored.
        if (!records.contains(condition->id)) continue;
        const auto [timelineId, ageId, battlePlayCount] = records[condition->id];
        condition->LoadRemoteConfig(timelineId, ageId, battlePlayCount);
    }
}

} // namespace game
