/*
 * Keeps a mission's required amount, progress and completion in preferences keyed by missionName,
 * so a renamed mission starts from new keys and two of one name would share theirs.
 */
#include "game/missions/DailyMission.h"

namespace game {

void DailyMission::Describe(Fields& fields) {
    fields.Free().Required(NAMED(id));
    fields.Required(NAMED(missionName, titleLocalizedString, reward));
    fields.AtLeast(0).Required(NAMED(leastRequired, mostRequired));
    fields.Check(leastRequired <= mostRequired, "mostRequired", "must not be below leastRequired");
}

// Adds first and then cuts back to the requirement: at 8 of 10, adding 5 stores 13 and then 10.
void DailyMission::AddProgress(std::int64_t amount) {
    ProgressPref().Add(amount);
    if (IsReady()) ProgressPref().Set(ProgressRequired());
}

// Leaves 0 of 0, which IsReady counts as ready, so a drawn mission needs InitProgressRequired
// afterwards.
void DailyMission::ResetValues() {
    InitProgressRequired(0);
    ProgressPref().Set(0);
    SetMissionComplete(false);
}

void DailyMission::SetText(Text& rewardAmountText, Text& missionProgressText) const {
    Utilities::ShowQuantity(rewardAmountText, reward.Amount());
    const TermParameters amounts{{"x", Utilities::ConvertNumber(double(Progress()))},
                                 {"y", Utilities::ConvertNumber(double(ProgressRequired()))}};
    Utilities::SetLocalizedText(missionProgressText, LocalizedTextInfor{titleLocalizedString, amounts});
}

} // namespace game
