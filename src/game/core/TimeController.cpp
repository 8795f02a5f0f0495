/*
 * Keeps two separate things: the current date and time, and the time scale. A fetch at start and
 * on each resume leads through ReadAnswer to ParseDateTime, and a good answer is stored with the
 * uptime at which it came; GetDateTimeNow adds the uptime passed since. The scale is worked out
 * from the list of pause holders first and the battle second, so it must be calculated again
 * whenever either changes.
 */
#include "game/core/TimeController.h"

#include "engine/assets/DataFolder.h"
#include "game/battle/BattleController.h"
#include "game/core/DataController.h"
#include "game/core/GameSettings.h"
#include "platform/Clock.h"
#include "platform/Http.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

constexpr std::string_view API_PATH = "/api/ip";
constexpr std::chrono::seconds REQUEST_TIMEOUT(10);

/// Whether the text begins with that shape, in which '0' stands for any digit.
bool StartsWithShape(std::string_view text, std::string_view shape) {
    // Digits of the text count as '0' before the comparison, and a text shorter than the shape
    // fails on length.
    return std::ranges::equal(text.substr(0, shape.size()), shape, {},
                              [](char c) { return c >= '0' && c <= '9' ? '0' : c; });
}

} // namespace

void TimeController::Describe(Fields& fields) {
    fields.Above(0, LARGEST_FACTOR).Required(NAMED(speedUpScale));
    fields.Check(speedUpScale > 0, "speedUpScale", "must be above 0");
}

void TimeController::OnAppPause(bool paused) {
    if (!paused) GetRealDateTimeFromAPI();
}

DateTime TimeController::GetDateTimeNow() const {
    // An answer of 12:00:00 taken at uptime 50 s reads as 12:00:30 at uptime 80 s, whatever the
    // device's clock is set to meanwhile.
    return _currentDateTime ? *_currentDateTime + (Platform().clock->Uptime() - answerUptime) : DeviceNow();
}

void TimeController::CalculateTimeScale() {
    // A holder destroyed without a release leaves a null handle, which would otherwise keep the
    // game paused.
    std::erase(pauseHolders, nullptr);
    if (!pauseHolders.empty()) return PauseTimeScale();
    const BattleController* battle = BATTLE.Find();
    Time().scale = battle && battle->IsInProgress() && DATA->HaveX2Speed() ? speedUpScale : 1;
}

void TimeController::HoldPause(const Component& holder) {
    pauseHolders.emplace_back(holder);
    PauseTimeScale();
}

void TimeController::ReleasePause(const Component& holder) {
    // Removes every entry of this holder, so one release ends several holds by it; other holders
    // keep the scale at 0.
    std::erase(pauseHolders, &holder);
    CalculateTimeScale();
}

void TimeController::GetRealDateTimeFromAPI() {
    const std::string& host = Settings<GameSettings>().worldTimeHost;
    if (host.empty()) return;
    LogInfo("getting real datetime...");
    Platform().http->Send({.url = host + std::string(API_PATH), .timeout = REQUEST_TIMEOUT},
                          Guard(this, [this](const platform::HttpResponse& response) {
                              if (response.Succeeded()) return ReadAnswer(response.body);
                              // A status of 0 means that no HTTP answer came, so the transport's
                              // error is logged instead.
                              LogWarning("Error: {}",
                                         response.status ? fmt::format("HTTP {}", response.status) : response.error);
                          }));
}

void TimeController::ReadAnswer(const std::string& body) {
    // With exceptions off, malformed text gives a discarded value, in which find returns end.
    // That, a missing field and one that is not a string all become an empty text, which
    // ParseDateTime refuses.
    const auto reply = nlohmann::json::parse(body, nullptr, false);
    const auto field = reply.find("datetime");
    const TimeData data{field != reply.end() && field->is_string() ? field->get<std::string>() : ""};
    const auto answer = ParseDateTime(data.datetime);
    // A failed answer leaves the earlier time and its uptime in use.
    if (!answer) return LogWarning("The world-time service's answer holds no time");
    _currentDateTime = answer;
    answerUptime = Platform().clock->Uptime();
    LogInfo("Success.");
}

// "2024-05-01T13:45:30+02:00" gives 2024-05-01 13:45:30, the offset being ignored. "13:45:30"
// alone takes the device's date, a date alone is parsed without a time, and a text with neither
// gives nothing.
std::optional<DateTime> TimeController::ParseDateTime(const std::string& text) {
    constexpr std::string_view DATE = "0000-00-00", TIME = "00:00:00";
    const bool hasDate = StartsWithShape(text, DATE);
    const std::string date = (hasDate ? text : FormatDateTime(DeviceNow())).substr(0, DATE.size());
    for (std::string_view rest = text; !rest.empty(); rest.remove_prefix(1))
        if (StartsWithShape(rest, TIME))
            return TryParseDateTime(fmt::format("{} {}", date, rest.substr(0, TIME.size())));
    return hasDate ? TryParseDateTime(date) : std::nullopt;
}

} // namespace game
