/*
 * Mirrors the controller's current mission on a bar and collects its reward. UpdateUI reads
 * DAILY_MISSION afresh each time, so the events need to carry no data. Listening lasts from Boot
 * to OnDestroyed and not just while the bar is active, because a hidden bar has to hear the event
 * that brings it back.
 */
#include "game/missions/DailyMissionUI.h"

#include "game/missions/DailyMissionController.h"
#include "game/ui/UIStatus.h"
#include "game/unlocks/UnlockCondition.h"

namespace game {
namespace {
constexpr std::array MISSION_EVENTS{"OnDailyMissionChangeProgressValue", "OnDailyMissionCountDownTimeEnd"};
}

void DailyMissionUI::Describe(Fields& fields) {
    fields.Required(NAMED(collectRewardsButton, rewardIconImage, rewardAmountText));
    fields.Required(NAMED(missionsIndexText, missionProgressText));
    fields.Action("OnCollectRewards", &DailyMissionUI::OnCollectRewards);
}

void DailyMissionUI::ListenToMissionEvents() {
    for (const char* event : MISSION_EVENTS) EventBus::StartListening(event, this, &DailyMissionUI::UpdateUI);
}

void DailyMissionUI::OnDestroyed() {
    for (const char* event : MISSION_EVENTS) EventBus::StopListening(event, this, &DailyMissionUI::UpdateUI);
}

void DailyMissionUI::UpdateUI() {
    const DailyMission* mission = DAILY_MISSION->currentDailyMission;
    const bool shown = mission && DAILY_MISSION->unlockCondition->Unlocked();
    SetActive(shown);
    if (!shown) return;

    const std::vector<int> today = DAILY_MISSION->DailyMissionsIdToday();
    // The current mission was picked from this same list, so the search finds it. With 3, 1, 0
    // today and mission 1 current, the position is 1 and the text gets 2 and 3.
    const auto position = std::ranges::find(today, mission->id) - today.begin();
    Utilities::SetLocalizedParameterValue(*missionsIndexText, "x", Utilities::ConvertNumber(double(position + 1)));
    Utilities::SetLocalizedParameterValue(*missionsIndexText, "y", Utilities::ConvertNumber(double(today.size())));
    mission->SetText(*rewardAmountText, *missionProgressText);
    rewardIconImage->sprite = mission->reward.item->iconSprite;
    collectRewardsButton->Init(mission->IsReady());
}

void DailyMissionUI::OnCollectRewards() {
    DailyMission* mission = DAILY_MISSION->currentDailyMission;
    if (!mission || !mission->IsReady()) return;
    mission->reward.Grant(&rewardAmountText->GetNode(), "daily_mission_complete");
    // Completion is stored before Init, which would otherwise choose the same mission again. No
    // event is sent here, so the bar redraws itself.
    mission->SetMissionComplete(true);
    DAILY_MISSION->Init();
    UpdateUI();
}

} // namespace game
