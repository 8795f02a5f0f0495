/// One kind of daily mission and its saved progress.
#pragma once

#include "game/core/Pref.h"
#include "game/items/Item.h"

namespace game {

class DailyMission : public Asset {
public:
    /// What a mission counts.
    enum Id : int { EarnCoins, KillEnemies, SpawnAllies, SpawnAlly0, SpawnAlly1, SpawnAlly2, WatchAds };

    void Describe(Fields& fields) override;

    std::int64_t ProgressRequired() const { return RequiredPref().Get(); }
    void InitProgressRequired(std::int64_t required) { RequiredPref().Set(required); }
    std::int64_t Progress() const { return ProgressPref().Get(); }
    /// Stops at the required amount.
    void AddProgress(std::int64_t amount);
    bool IsReady() const { return Progress() >= ProgressRequired(); }
    /// Whether its reward has been collected.
    bool MissionComplete() const { return CompletePref().Get(); }
    void SetMissionComplete(bool complete) { CompletePref().Set(complete); }
    void ResetValues();

    void SetText(Text& rewardAmountText, Text& missionProgressText) const;

    int id = 0;
    std::string missionName;
    ItemStack reward;
    /// The required amount is drawn from the least to the most, both included; the coin mission counts it in the
    /// coin loot of the newest battle's first enemy.
    int leastRequired = 0;
    int mostRequired = 0;

private:
    Pref<std::int64_t> RequiredPref() const {
        return Pref<std::int64_t>("Daily_Mission_Progress_Required_" + missionName);
    }
    Pref<std::int64_t> ProgressPref() const { return Pref<std::int64_t>("Daily_Mission_Progress_" + missionName); }
    Pref<bool> CompletePref() const { return Pref<bool>("Daily_Mission_" + missionName + "_Complete"); }

    Term titleLocalizedString; ///< x is the progress and y the required amount.
};

} // namespace game
