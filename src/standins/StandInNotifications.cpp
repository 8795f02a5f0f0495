/*
 * Keeps permissions, channels and planned notifications in memory and mirrors them in one JSON
 * file. The constructor loads that file, and each change writes it whole again through Save, so
 * the plan outlives the app. A start by a notification's id takes that notification out of the
 * plan and offers it through LastIntent.
 */
#include "standins/StandInNotifications.h"

#include "platform/Log.h"

#include <date/date.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>

namespace standins {
namespace {

using Json = nlohmann::ordered_json;
using platform::NotificationChannel;
using platform::NotificationIntent;

constexpr std::string_view FILE_NAME = "notifications.json";
constexpr const char* TIME_FORMAT = "%FT%T";

std::string FormatTime(std::chrono::local_seconds time) {
    // The seconds since the epoch are carried over unchanged between the two libraries' types,
    // with no time zone applied: a count of 90 gives the time of day 00:01:30.
    return date::format(TIME_FORMAT, date::local_seconds{time.time_since_epoch()});
}

std::chrono::local_seconds ParseTime(const std::string& text) {
    std::istringstream stream(text);
    date::local_seconds time;
    if (!date::from_stream(stream, TIME_FORMAT, time)) throw std::runtime_error("not a time: " + text);
    return std::chrono::local_seconds{time.time_since_epoch()};
}

} // namespace

StandInNotifications::StandInNotifications(platform::Files& files, const platform::Clock& clock,
                                           std::optional<int> openedBy)
    : files(files) {
    Load();
    if (!openedBy) return;
    // Needs the loaded plan. The entry is copied before it is erased, and the file is saved so
    // that the next start does not find it again.
    if (const auto found = std::ranges::find(planned, *openedBy, &NotificationIntent::id); found != planned.end()) {
        launch = *found;
        planned.erase(found);
        Save();
        return;
    }
    // An id that was never planned stands for a blank notification that has just fired, on the first channel.
    const auto now = std::chrono::floor<std::chrono::seconds>(clock.UtcNow() + clock.UtcOffset());
    // fireTime is the device's local time in whole seconds: 10:00:00.7 UTC at an offset of two
    // hours gives 12:00:00. The empty channel is filled in by LastIntent.
    launch = {*openedBy, "", {.fireTime = std::chrono::local_seconds{now.time_since_epoch()}}};
}

bool StandInNotifications::HasPermission(std::string_view permission) const {
    return permissions.contains(permission);
}

void StandInNotifications::RequestPermission(std::string_view permission) {
    permissions.emplace(permission);
    Save();
}

void StandInNotifications::RegisterChannel(const NotificationChannel& channel) {
    std::erase_if(channels, [&](const NotificationChannel& known) { return known.id == channel.id; });
    channels.push_back(channel);
    Save();
}

int StandInNotifications::Send(const platform::Notification& notification, std::string_view channelId) {
    // Entries are appended, so the last id is the highest: after 1, 2 and 5 comes 6. Once the plan
    // is empty the count starts at 1 again.
    const int id = planned.empty() ? 1 : planned.back().id + 1;
    planned.push_back({id, std::string(channelId), notification});
    Save();
    return id;
}

void StandInNotifications::CancelAll() {
    planned.clear();
    Save();
}

std::optional<NotificationIntent> StandInNotifications::LastIntent() const {
    auto intent = launch;
    // Filled in at each call on a copy, since channels may be registered after the constructor has
    // run.
    if (intent && intent->channelId.empty() && !channels.empty()) intent->channelId = channels.front().id;
    return intent;
}

void StandInNotifications::Load() {
    const auto text = files.Read(FILE_NAME);
    if (!text) return;
    try {
        // A missing key throws, except `data`, which may be absent. What was read before the error
        // stays.
        const Json document = Json::parse(*text);
        for (const Json& permission : document.at("permissions")) permissions.insert(permission.get<std::string>());
        for (const Json& channel : document.at("channels")) {
            channels.push_back(
                {channel.at("id"), channel.at("name"), channel.at("description"), channel.at("importance")});
        }
        for (const Json& entry : document.at("notifications")) {
            planned.push_back(
                {entry.at("id"),
                 entry.at("channel"),
                 {entry.at("title"), entry.at("text"), ParseTime(entry.at("fireTime")), entry.value("data", "")}});
        }
    } catch (const std::exception& error) {
        platform::LogWarning("{} is damaged: {}", FILE_NAME, error.what());
    }
}

void StandInNotifications::Save() const {
    // The empty arrays matter: without them a plan with no entries would lack its key, and Load
    // would take the file for damaged.
    Json document{{"permissions", permissions}, {"channels", Json::array()}, {"notifications", Json::array()}};
    for (const auto& [id, name, description, importance] : channels) {
        document["channels"].push_back(
            {{"id", id}, {"name", name}, {"description", description}, {"importance", importance}});
    }
    for (const auto& [id, channelId, notification] : planned) {
        document["notifications"].push_back({{"id", id},
                                             {"channel", channelId},
                                             {"title", notification.title},
                                             {"text", notification.text},
                                             {"fireTime", FormatTime(notification.fireTime)},
                                             {"data", notification.data}});
    }
    // Bytes that are not UTF-8 are replaced, as dump would otherwise throw.
    files.Write(FILE_NAME, document.dump(2, ' ', false, Json::error_handler_t::replace) + '\n');
}

} // namespace standins
