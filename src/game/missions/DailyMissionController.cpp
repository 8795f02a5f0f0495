/*
 * Draws a daily list of missions, stores their ids as text and steers progress to one of them.
 * Init is the centre: booting, midnight, counted progress and a collected reward all lead to it,
 * and it renews the list when due before it picks the current mission. The events are sent after
 * Init, so listeners read the new state.
 */
#include "game/missions/DailyMissionController.h"

#include "game/campaign/Timeline.h"
#include "game/core/DataController.h"
#include "game/core/TimeController.h"
#include "game/items/Resource.h"
#include "game/units/Ally.h"
#include "game/units/Enemy.h"
#include "game/unlocks/UnlockCondition.h"

#include <fmt/ranges.h>

#include <ranges>

namespace game {
namespace {

// The current battle's index picks the age whose first enemy is used. An enemy without coin loot
// gives 0, and the coin mission then requires 0.
std::int64_t CoinsOfFirstEnemy() {
    const Enemy& enemy = *DATA->TimelineInUse().ages[DATA->CurrentBattleIndex()]->enemies.at(0);
    for (const LootItem& loot : enemy.lootItems)
        if (loot.type->item == DATA->coin) return Utilities::RoundTo<std::int64_t>(loot.amountStat.Preview());
    return 0;
}

std::int64_t DrawRequiredAmount(const DailyMission& mission) {
    if (mission.id < DailyMission::EarnCoins || mission.id > DailyMission::WatchAds) return 0; // It counts nothing.
    const int least = mission.leastRequired, most = mission.mostRequired;
    // The upper bound of Range is exclusive, hence most + 1: from 3 to 5 it draws 3, 4 or 5. For
    // coins, a draw of 4 at 25 coins an enemy requires 100.
    const std::int64_t drawn = least == most ? least : Rng().Range(least, most + 1); // A fixed amount draws nothing.
    return mission.id == DailyMission::EarnCoins ? Utilities::Multiply(drawn, CoinsOfFirstEnemy()) : drawn;
}

bool IsAllyOfAgeOpened(std::size_t index) {
    const auto& allies = DATA->AgeInUse().allies;
    return index < allies.size() && DATA->IsAllyOpened(allies[index]->id);
}

} // namespace

void DailyMissionController::Describe(Fields& fields) {
    fields.Required(NAMED(unlockCondition));
    fields.Unique().Required(NAMED(dailyMissions));
    fields.Above(0).Required(NAMED(missionsADay));
}

void DailyMissionController::Boot() {
    Singleton::Boot();
    Init();
}

void DailyMissionController::OnActivated() {
    if (unlockCondition->Unlocked()) StartRoutine(CountDownTime());
}

Routine DailyMissionController::CountDownTime() {
    while (true) {
        Routine untilMidnight = CountDown(TIME_CONTROLLER->NextMidnight(), [](std::int64_t) {});
        co_await untilMidnight;
        Init();
        EventBus::EmitEvent("OnDailyMissionCountDownTimeEnd");
    }
}

void DailyMissionController::Init() {
    if (!unlockCondition->Unlocked()) return;
    currentDailyMission = nullptr;
    if (timeReset.Renew()) ReStartDailyMissions();
    // The ids form the outer loop, so the day's order decides and not that of dailyMissions. With
    // 3_1_0 and mission 3 collected, mission 1 is chosen; with all collected the pointer stays
    // null.
    for (const int id : DailyMissionsIdToday())
        for (DailyMission* mission : dailyMissions)
            if (mission->id == id && !mission->MissionComplete()) {
                currentDailyMission = mission;
                return;
            }
}

void DailyMissionController::ReStartDailyMissions() {
    // Missions that are not drawn are reset as well. This also zeroes the requirements, so it has
    // to come before the new amounts are set.
    for (DailyMission* mission : dailyMissions) mission->ResetValues();
    std::vector<int> ids;
    for (DailyMission* mission : DrawMissions()) {
        ids.push_back(mission->id);
        mission->InitProgressRequired(DrawRequiredAmount(*mission));
    }
    idsToday.Set(fmt::to_string(fmt::join(ids, "_")));
}

std::vector<DailyMission*> DailyMissionController::DrawMissions() const {
    std::vector<DailyMission*> candidates = dailyMissions;
    std::vector<DailyMission*> drawn = Utilities::ShuffleIntList(candidates);
    // This only shortens the list; growing it would add null pointers.
    drawn.resize(std::min(drawn.size(), std::size_t(missionsADay)));

    // A mission that the player may be unable to do goes last, where it holds up no other.
    const auto moveToEnd = [&](int id) {
        std::ranges::stable_partition(drawn, [id](const DailyMission* mission) { return mission->id != id; });
    };
    // Each call keeps the order of the others, and an id that was not drawn changes nothing. From
    // 6, 4, 1 with the second ally closed, the list becomes 4, 1, 6 and then 1, 6, 4.
    moveToEnd(DailyMission::WatchAds);
    if (!IsAllyOfAgeOpened(1)) moveToEnd(DailyMission::SpawnAlly1);
    if (!IsAllyOfAgeOpened(2)) moveToEnd(DailyMission::SpawnAlly2);
    return drawn;
}

std::vector<int> DailyMissionController::DailyMissionsIdToday() const {
    const std::string stored = idsToday.Get();
    std::vector<int> ids;
    // A piece that is no number is reported and skipped, and the other ids still count.
    for (const auto piece : std::views::split(stored, '_')) {
        if (const auto id = Utilities::TryParse<int>({piece.begin(), piece.end()}))
            ids.push_back(*id);
        else
            Prefs().ReportDamaged(idsToday.Key());
    }
    return ids;
}

void DailyMissionController::ChangeProgressValue(int id, std::int64_t amount) {
    if (!currentDailyMission || currentDailyMission->id != id) return;
    currentDailyMission->AddProgress(amount);
    Init();
    EventBus::EmitEvent("OnDailyMissionChangeProgressValue");
}

void DailyMissionController::CountSpawn(int allyId) {
    // Allies 0 to 2 map to the ids 3 to 5. Ally 1 is reported as 2 and as 4, and a report that is
    // not for the current mission is dropped.
    ChangeProgressValue(DailyMission::SpawnAllies, 1);
    if (allyId >= 0 && allyId <= DailyMission::SpawnAlly2 - DailyMission::SpawnAlly0)
        ChangeProgressValue(DailyMission::SpawnAlly0 + allyId, 1);
}

} // namespace game
