/// The system's centre for local notifications, which shows them at their time even when the app is closed.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3; ///< 0 (never shown) to 4 (urgent).
};

struct Notification {
    std::string title;
    std::string text;
    std::chrono::local_seconds fireTime;
    std::string data = {}; ///< Comes back to the app when the notification opens it.
};

/// A notification that the centre has accepted.
struct NotificationIntent {
    int id = 0;
    std::string channelId;
    Notification notification;
};

class Notifications {
public:
    virtual ~Notifications() = default;

    virtual bool HasPermission(std::string_view permission) const = 0;
    /// Asks the player. Without the permission notifications are accepted but never shown.
    virtual void RequestPermission(std::string_view permission) = 0;

    /// Replaces a channel of the same id.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Plans a notification and returns its id.
    virtual int Send(const Notification& notification, std::string_view channelId) = 0;
    virtual void CancelAll() = 0;

    /// The notification that opened the app; nothing after an ordinary start.
    virtual std::optional<NotificationIntent> LastIntent() const = 0;
};

} // namespace platform
