/// Plans the reminders to come back, anew each time the app loses focus.
#pragma once

#include "game/core/Singleton.h"
#include "game/core/Utilities.h"

namespace game {

// The two texts of one reminder, looked up in the player's language when it is scheduled.
struct PushNotificationInfor {
    void Describe(Fields& fields) { fields.Required(NAMED(titleLocalizedTextInfor, bodyLocalizedTextInfor)); }

    LocalizedTextInfor titleLocalizedTextInfor;
    LocalizedTextInfor bodyLocalizedTextInfor;
};

class PushNotificationController : public SingletonPersistent<PushNotificationController> {
public:
    void Describe(Fields& fields) override;
    void Start() override { SetUpChannel(); }
    void OnAppFocus(bool focused) override;

    void SendNotification(const PushNotificationInfor& infor, std::int64_t fireTimeInSeconds) const;

private:
    void SetUpChannel() const;
    void ScheduleOnFocusLost() const;
    void PlanKeyMail() const;
    void PlanFreeGems() const;
    // Sends nothing once the calendar is collected, otherwise the same text three times, for 1, 3
    // and 7 days ahead.
    void PlanDailyRewards() const;
    void PlanOwnedKey() const;

    PushNotificationInfor dungeonKeyPushNotificationInfor;
    PushNotificationInfor freeGemShopPushNotificationInfor;
    // A pattern: PlanDailyRewards fills x in a copy, with the days in the title and the rewards in
    // the body.
    PushNotificationInfor dailyRewardPushNotificationInfor;
    PushNotificationInfor haveDungeonKeyPushNotificationInfor;
};

} // namespace game
