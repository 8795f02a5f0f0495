/// A calendar of login rewards. Opening it on a new day collects the first day that is left.
#pragma once

#include "engine/animation/Puppet.h"
#include "game/core/DailyReset.h"
#include "game/items/Item.h"
#include "game/ui/Popup.h"

namespace game {

class RewardObject;
class UnlockCondition;

/// One day of a calendar.
class DailyReward : public GameComponent {
public:
    void Describe(Fields& fields) override;
    void Boot() override;

    /// A collection that is stopped before its end, as by the popup closing, grants and stores nothing.
    void Init(bool canCollect, Callback onCompleteCollect);
    void OnCollectRewards() const;
    bool Collected() const { return CollectedFlag().Get(); }

    int dayNumber = 0;
    std::string dailyRewardId; ///< Its calendar's.
    std::vector<ItemStack> rewards;

private:
    Pref<bool> CollectedFlag() const {
        return Pref<bool>(fmt::format("Daily_Reward_{}_Day_{}_Collected", dailyRewardId, dayNumber));
    }
    Routine Collect(Callback onCompleteCollect);

    Handle<Node> blackBackground;
    Handle<Node> iconsTransform; ///< Holds a tile for each reward.
    Template<RewardObject> rewardTemplate;
    Puppet<"wait", "start", "idle"> collectTodaySkeletonGraphic;
    RoutineHandle collecting;
};

class DailyRewardPopup : public BigPopup {
public:
    void Describe(Fields& fields) override;
    void OnActivated() override { Init(); }

    /// Whether it has nothing to give today.
    bool TodayCollected() const { return !LastTimeCanCollectReward().IsDue() || CollectAllRewards(); }
    bool CollectAllRewards() const { return !NextDay(); }
    /// Unlocked and not yet finished.
    bool IsOffered() const;
    /// The first day not collected; null when the calendar is finished.
    DailyReward* NextDay() const;

    std::string id;
    UnlockCondition* unlockCondition = nullptr;
    std::vector<Handle<DailyReward>> dailyRewards;

private:
    void Init();
    DailyReset LastTimeCanCollectReward() const {
        return DailyReset("Daily_Reward_" + id + "_Last_Time_Can_Collect_Reward");
    }
};

} // namespace game
