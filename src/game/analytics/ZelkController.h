/// Starts the Zelk SDK once the remote configuration has arrived, and reports to its queue and to the attribution
/// service. No report waits or answers.
#pragma once

#include "game/core/Singleton.h"
#include "zelk/core/analytics/ZelkAnalytics.h"

namespace platform {
struct AdImpression;
}

namespace game {

enum class ResourceType;
using zelk::LevelTrackingStatus;

/// How every sink names a battle, an age or a dungeon's chapter: "0_6".
std::string LevelName(int group, int level);

class ZelkController : public SingletonPersistent<ZelkController> {
public:
    /// Fails the load unless the settings give a token for each milestone.
    void Describe(Fields& fields) override;
    /// Offline it waits for the network.
    void Init();

    /// The player's timeline and age.
    std::string CurrentLevel() const;
    /// The player's segment.
    std::string UseType() const { return "f"; }

    void LevelLog(int timeline, int battleId, LevelTrackingStatus status);
    void DungeonLevelLog(int dungeonId, int chapter, LevelTrackingStatus status);
    void LogResourcesEarned(ResourceType type, std::int64_t amount, const std::string& sourceDetail);
    void LogResourcesSpent(ResourceType type, std::int64_t amount, const std::string& sourceDetail);
    void AdsLogReward(zelk::AdActionType action, const std::string& where);
    void AdsLogInterstitial(zelk::AdActionType action, const std::string& where);
    /// To all three sinks.
    void AdImpressionLog(const platform::AdImpression* impression);
    /// A user property of the hosted analytics.
    void SetProperty(const std::string& name, const std::string& value);

    void AdjustLog(const std::string& token);
    // Milestones. Each is sent once for a save, and only for the battle in its name.
    void AdjustLogStartLevel_0_0(int timeline, int battleId);
    void AdjustLogWinLevel_0_1(int timeline, int battleId);
    void AdjustLogStartLevel_0_6(int timeline, int battleId);
    void AdjustLogStartLevel_1_5(int timeline, int battleId);
    /// The fifth and the tenth are milestones.
    void AdjustLogNumberRewardedAdsShowed(int count);

private:
    void LogMilestone(const std::string& milestone);
    void LogMilestoneOnce(const std::string& milestone);
};

} // namespace game
