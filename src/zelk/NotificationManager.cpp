/*
 * Asks the platform which notification opened the app, passes it to analytics and then describes
 * it on the log signal. The signals and the `sent` mark live in app-wide state instead of the
 * component, so they carry over when the scene makes a new one.
 */
#include "zelk/NotificationManager.h"

#include "engine/time/DateTime.h"
#include "platform/Notifications.h"
#include "zelk/core/analytics/ZelkAnalytics.h"

namespace zelk {
namespace {

struct LaunchReport {
    engine::Signal<const std::string&> onLog;
    engine::Signal<const std::exception&> onException;
    bool sent = false; ///< The first scene can be loaded again, but the player tapped only once.
};

LaunchReport& Report() {
    return engine::AppLocal<LaunchReport>();
}

} // namespace

engine::Signal<const std::string&>& NotificationManager::OnLog() {
    return Report().onLog;
}
engine::Signal<const std::exception&>& NotificationManager::OnException() {
    return Report().onException;
}

void NotificationManager::GetLastNotification() {
    const platform::Notifications* centre = engine::Platform().notifications;
    if (!centre) return;
    try {
        const auto intent = centre->LastIntent();
        // The exchange runs only when there is an intent, so a start without one leaves `sent`
        // false. With one, the first call reads false and goes on; later calls read true and log
        // null. The mark is set before the report, so a report that throws is not tried again.
        if (!intent || std::exchange(Report().sent, true)) return OnLog().Emit("GetLastNotificationIntent = null");

        const auto& [id, channelId, notification] = *intent;
        ZelkAnalytics::NotificationLocalClickLog(channelId, std::to_string(id), notification.data, notification.title,
                                                 notification.fireTime);
        OnLog().Emit(fmt::format("Channel: {} - NotificationId: {} - {}", channelId, id,
                                 engine::FormatDateTime(notification.fireTime)));
    } catch (const std::exception& exception) {
        engine::LogError("{}", exception.what());
        OnException().Emit(exception);
    }
}

} // namespace zelk
