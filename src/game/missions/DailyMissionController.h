/// Draws each day's list of missions. Only the first one whose reward has not been collected counts progress.
#pragma once

#include "game/core/DailyReset.h"
#include "game/core/Singleton.h"
#include "game/missions/DailyMission.h"

namespace game {

class UnlockCondition;

class DailyMissionController : public Singleton<DailyMissionController> {
public:
    void Describe(Fields& fields) override;
    void Boot() override;
    void OnActivated() override;

    /// Draws a new list when one is due, and chooses the current mission. Does nothing while locked.
    void Init();
    /// Lost unless `id` is the current mission's.
    void ChangeProgressValue(int id, std::int64_t amount);
    /// Reports an ally sent from its spawn button.
    void CountSpawn(int allyId);

    std::vector<int> DailyMissionsIdToday() const;

    UnlockCondition* unlockCondition = nullptr;
    std::vector<DailyMission*> dailyMissions;
    int missionsADay = 0; ///< Drawn from `dailyMissions` at each restart.
    DailyMission* currentDailyMission = nullptr;

private:
    void ReStartDailyMissions();
    std::vector<DailyMission*> DrawMissions() const;
    Routine CountDownTime();

    DailyReset timeReset{"Daily_Missions_Time_Reset"};
    Pref<std::string> idsToday{"Daily_Missions_Id_Today"}; ///< Such as 3_1_0.
};

} // namespace game
