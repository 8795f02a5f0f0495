/*
 * Hands out a calendar's rewards one day at a time. The popup's Init picks the first uncollected
 * day, and that day's Init starts a routine that animates, grants the rewards, renews the popup's
 * last collection time and sets the day's flag.
 */
#include "game/calendars/DailyRewardPopup.h"

#include "engine/animation/Skeleton.h"
#include "game/ui/RewardObject.h"
#include "game/unlocks/UnlockCondition.h"

namespace game {
namespace {
constexpr float SECONDS_TO_COVER = 0.1f;
constexpr float SECONDS_TO_GRANT = 0.767f;
} // namespace

void DailyReward::Describe(Fields& fields) {
    fields.AtLeast(0).Required(NAMED(dayNumber));
    fields.Required(NAMED(dailyRewardId, rewards, rewardTemplate));
    fields.Required(NAMED(blackBackground, iconsTransform, collectTodaySkeletonGraphic));
}

void DailyReward::Boot() {
    // Built here because Init may run again and would add a second set of icons.
    for (const ItemStack& reward : rewards) Instantiate(*rewardTemplate, *iconsTransform).Init(reward, false, false);
}

void DailyReward::Init(bool canCollect, Callback onCompleteCollect) {
    // A routine left from an earlier Init must end first, or two could grant the same day.
    collecting.Stop();
    collectTodaySkeletonGraphic->SetActive(canCollect || Collected());
    blackBackground->SetActive(Collected());
    if (Collected())
        collectTodaySkeletonGraphic.Play<"idle">(0, true);
    else if (canCollect)
        collecting = StartRoutine(Collect(std::move(onCompleteCollect)));
}

Routine DailyReward::Collect(Callback onCompleteCollect) {
    collectTodaySkeletonGraphic.Play<"wait">(0, true);
    co_await WaitRealtime(BigPopup::OPEN_SECONDS);
    collectTodaySkeletonGraphic.Play<"start">(0, false);
    co_await WaitRealtime(SECONDS_TO_COVER);
    blackBackground->SetActive(true);
    // The grant comes 0.867 seconds after the popup has opened. A routine stopped before then
    // grants nothing and leaves the day uncollected.
    co_await WaitRealtime(SECONDS_TO_GRANT);
    collectTodaySkeletonGraphic.Play<"idle">(0, true);
    OnCollectRewards();
    if (onCompleteCollect) onCompleteCollect();
    CollectedFlag().Set(true);
}

void DailyReward::OnCollectRewards() const {
    for (const ItemStack& reward : rewards) reward.Grant(iconsTransform, "daily_reward");
}

void DailyRewardPopup::Describe(Fields& fields) {
    BigPopup::Describe(fields);
    fields.Required(NAMED(id, unlockCondition, dailyRewards));
}

bool DailyRewardPopup::IsOffered() const {
    return unlockCondition->Unlocked() && !CollectAllRewards();
}

// Goes by list order, not by dayNumber, and gives null once every day is collected.
DailyReward* DailyRewardPopup::NextDay() const {
    for (DailyReward* day : dailyRewards)
        if (!day->Collected()) return day;
    return nullptr;
}

void DailyRewardPopup::Init() {
    if (!unlockCondition->Unlocked()) return;
    // Null matches no day, so after today's collection each day only shows its state.
    const DailyReward* today = TodayCollected() ? nullptr : NextDay();
    for (DailyReward* day : dailyRewards) day->Init(day == today, [this] { LastTimeCanCollectReward().Renew(); });
}

} // namespace game
