/*
 * Turns the state of the save into scheduled notifications. Losing focus cancels the pending ones,
 * then four planners each test their own condition and hand a text and a delay in seconds to
 * SendNotification, which translates the text and turns the delay into a date. Delays are measured
 * with the time controller's clock and its start of today. Start registers the channel that the
 * notifications are sent to.
 */
#include "game/reminders/PushNotificationController.h"

#include "game/calendars/DailyRewardPopup.h"
#include "game/core/DataController.h"
#include "game/core/Pref.h"
#include "game/core/TimeController.h"
#include "game/dungeons/Dungeon.h"
#include "game/ui/PopupController.h"
#include "game/unlocks/UnlockCondition.h"
#include "platform/Notifications.h"

namespace game {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view PERMISSION = "android.permission.POST_NOTIFICATIONS";
constexpr const char* CHANNEL = "default_chanel";
constexpr std::int64_t DAY = 86'400;
constexpr auto KEY_MAIL_TIME = 20h, FREE_GEMS_TIME = 12h, OWNED_KEY_TIME = 18h;
/// Outside these hours the calendar's reminders move to the morning.
constexpr auto MORNING = 8h, NIGHT = 21h;

/// Negative once that time of today has passed.
std::int64_t SecondsToToday(std::chrono::hours timeOfDay) {
    return SecondsBetween(TIME_CONTROLLER->GetDateTimeNow(), TIME_CONTROLLER->GetDateTimeToday() + timeOfDay);
}

std::int64_t SecondsToNext(std::chrono::hours timeOfDay) {
    const std::int64_t seconds = SecondsToToday(timeOfDay);
    // At 21:00, 20h is 3600 seconds past, so the result is 82800, tomorrow at 20:00. Exactly on
    // the hour it is 0, which means now.
    return seconds < 0 ? seconds + DAY : seconds;
}

bool AnyOpenDungeon(const std::function<bool(const Dungeon&)>& holds) {
    return std::ranges::any_of(DATA->dungeons, [&](const Dungeon* dungeon) {
        return dungeon->unlockCondition->Unlocked() && holds(*dungeon);
    });
}

} // namespace

void PushNotificationController::Describe(Fields& fields) {
    fields.Required(NAMED(dungeonKeyPushNotificationInfor, freeGemShopPushNotificationInfor,
                          dailyRewardPushNotificationInfor, haveDungeonKeyPushNotificationInfor));
}

void PushNotificationController::OnAppFocus(bool focused) {
    if (!focused) ScheduleOnFocusLost();
}

void PushNotificationController::SetUpChannel() const {
    platform::Notifications& center = *Platform().notifications;
    if (!center.HasPermission(PERMISSION)) center.RequestPermission(PERMISSION);
    center.RegisterChannel({CHANNEL, "Default Chanel", "Generic Notifications", 3});
}

// The date is rounded up to a whole second, so it never falls earlier than asked: 10:00:00.4 plus
// 60 seconds becomes 10:01:01.
void PushNotificationController::SendNotification(const PushNotificationInfor& infor,
                                                  std::int64_t fireTimeInSeconds) const {
    const DateTime fireTime = TIME_CONTROLLER->GetDateTimeNow() + std::chrono::seconds(fireTimeInSeconds);
    Platform().notifications->Send({Utilities::GetLocalizedString(infor.titleLocalizedTextInfor),
                                    Utilities::GetLocalizedString(infor.bodyLocalizedTextInfor),
                                    std::chrono::ceil<std::chrono::seconds>(fireTime)},
                                   CHANNEL);
}

void PushNotificationController::ScheduleOnFocusLost() const {
    // Without this, each loss of focus would add another set, and reminders whose reason is gone
    // would still arrive.
    Platform().notifications->CancelAll();
    PlanKeyMail();
    PlanFreeGems();
    PlanDailyRewards();
    PlanOwnedKey();
}

void PushNotificationController::PlanKeyMail() const {
    const auto hasKeyWaiting = [](const Dungeon& dungeon) {
        // The text after the id keeps dungeons apart: for id 1, Dungeon_1_Key is not found in an
        // item named Dungeon_11_Key.
        const std::string keyId = fmt::format("Dungeon_{}_Key", dungeon.id);
        return std::ranges::any_of(DATA->mailboxData.mails, [&](const Mail& mail) {
            return mail.IsDaily() && mail.reward.item && mail.reward.item->id.find(keyId) != std::string::npos &&
                   !mail.Claimed();
        });
    };
    if (AnyOpenDungeon(hasKeyWaiting)) SendNotification(dungeonKeyPushNotificationInfor, SecondsToNext(KEY_MAIL_TIME));
}

void PushNotificationController::PlanFreeGems() const {
    // Before noon the reminder needs a free claim left today. After noon it is meant for tomorrow,
    // so today's count no longer matters: at 09:00 with 0 left nothing is sent, at 13:00 it is.
    if (SecondsToToday(FREE_GEMS_TIME) < 0 || Pref<int>("Number_Of_Times_Received_Gem_Free").Get() != 0)
        SendNotification(freeGemShopPushNotificationInfor, SecondsToNext(FREE_GEMS_TIME));
}

void PushNotificationController::PlanDailyRewards() const {
    const DailyRewardPopup& calendar = *POPUP->dailyRewardPopups.at(0);
    // NextDay is dereferenced below, so a finished calendar has to leave here.
    if (calendar.CollectAllRewards()) return;
    const auto daysLeft =
        std::ranges::count_if(calendar.dailyRewards, [](const DailyReward* day) { return !day->Collected(); });
    std::string rewards;
    for (const ItemStack& reward : calendar.NextDay()->rewards)
        rewards += fmt::format("{}{} {}", rewards.empty() ? "" : ", ", reward.Amount(),
                               reward.item->nameLocalizedString.Translate());

    PushNotificationInfor infor = dailyRewardPushNotificationInfor;
    // Leaves out the day that comes next: five uncollected days give 4.
    infor.titleLocalizedTextInfor.localizedParameterValues = {{"x", std::to_string(daysLeft - 1)}};
    infor.bodyLocalizedTextInfor.localizedParameterValues = {{"x", rewards}};

    const auto timeOfDay = TIME_CONTROLLER->GetDateTimeNow() - TIME_CONTROLLER->GetDateTimeToday();
    // Moves the base to 08:00 outside the daytime hours: at 06:00 the shift is 7200, at 23:00 it
    // is 32400, at 15:00 it is 0. Whole days are added to it, so leaving on Monday at 23:00 brings
    // the first reminder on Wednesday at 08:00.
    const std::int64_t shift =
        timeOfDay < MORNING || timeOfDay >= NIGHT ? SecondsToToday(timeOfDay < MORNING ? MORNING : MORNING + 24h) : 0;
    for (const int days : {1, 3, 7}) SendNotification(infor, shift + days * DAY);
}

void PushNotificationController::PlanOwnedKey() const {
    if (AnyOpenDungeon([](const Dungeon& dungeon) { return dungeon.key->Quantity() > 0; }))
        SendNotification(haveDungeonKeyPushNotificationInfor, SecondsToNext(OWNED_KEY_TIME));
}

} // namespace game
