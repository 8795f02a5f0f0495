/// The notification centre's stand-in: it shows nothing, and keeps what it was given in notifications.json.
#pragma once

#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Notifications.h"

#include <set>
#include <vector>

namespace standins {

class StandInNotifications : public platform::Notifications {
public:
    /// With `openedBy` the app starts as if the player had tapped the planned notification of that id.
    StandInNotifications(platform::Files& files, const platform::Clock& clock, std::optional<int> openedBy);

    bool HasPermission(std::string_view permission) const override;
    /// The stand-in's player always agrees.
    void RequestPermission(std::string_view permission) override;
    void RegisterChannel(const platform::NotificationChannel& channel) override;
    /// Ids count from 1 again after CancelAll.
    int Send(const platform::Notification& notification, std::string_view channelId) override;
    void CancelAll() override;
    std::optional<platform::NotificationIntent> LastIntent() const override;

private:
    void Load();
    void Save() const;

    platform::Files& files;
    std::set<std::string, std::less<>> permissions;
    std::vector<platform::NotificationChannel> channels;
    std::vector<platform::NotificationIntent> planned;
    std::optional<platform::NotificationIntent> launch;
};

} // namespace standins
