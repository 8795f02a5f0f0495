/// Dates and times of day as a wall clock shows them, without a zone.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using DateTime = std::chrono::local_time<std::chrono::microseconds>;

/// 1 January of the year 1, which stands for "never set".
inline constexpr DateTime MIN_DATE_TIME = std::chrono::local_days(std::chrono::year(1) / 1 / 1);

/// The device's local time.
DateTime DeviceNow();

/// The midnight that began that day.
inline DateTime DateOf(DateTime time) {
    return std::chrono::floor<std::chrono::days>(time);
}

/// Whole seconds, the fraction dropped; negative when `to` comes first.
inline std::int64_t SecondsBetween(DateTime from, DateTime to) {
    return std::chrono::duration_cast<std::chrono::seconds>(to - from).count();
}

/// The round-trip form, such as 2024-05-01T00:00:00.0000000.
std::string FormatDateTime(DateTime time);

/// Reads year-month-day, year/month/day or month/day/year, then an optional time of day after 'T' or a space.
/// A zone at the end is ignored.
std::optional<DateTime> TryParseDateTime(std::string_view text);

} // namespace engine
