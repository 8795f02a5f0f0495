/*
 * Reads the device's wall clock, and turns date-times into text and back. Text is cut at the first
 * 'T' or space, and the date and the time of day are parsed apart, then joined on a microsecond
 * count. Anything malformed gives an empty result, not an exception.
 */
#include "engine/time/DateTime.h"

#include "engine/AppLocal.h"
#include "platform/Clock.h"

#include <date/date.h>

#include <sstream>

namespace engine {

using namespace std::chrono;

DateTime DeviceNow() {
    const platform::Clock& clock = *Platform().clock;
    return DateTime(clock.UtcNow().time_since_epoch() + clock.UtcOffset());
}

std::string FormatDateTime(DateTime time) {
    const year_month_day day(floor<days>(time));
    const hh_mm_ss clock(time - DateOf(time));
    // The count has six decimals and the literal 0 makes the seventh, so 5 microseconds end in
    // .0000050.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:06}0", int(day.year()), unsigned(day.month()),
                       unsigned(day.day()), clock.hours().count(), clock.minutes().count(), clock.seconds().count(),
                       clock.subseconds().count());
}

std::optional<DateTime> TryParseDateTime(std::string_view text) {
    // Parses the whole of `part`, or all of it up to one of the characters in `endings`.
    const auto parse = [](std::string_view part, const char* format, auto& result, std::string_view endings) {
        std::istringstream stream{std::string(part)};
        date::from_stream(stream, format, result);
        if (stream.fail()) return false;
        const int next = stream.peek();
        return next == EOF || endings.find(char(next)) != endings.npos;
    };

    const std::size_t split = text.find_first_of("T ");
    date::year_month_day day{};
    // The first slash decides: at index 4 in 2024/05/01, at 1 in 5/1/2024. Without one, find gives
    // npos, which fails both tests and leaves the dashes.
    const char* dayFormat = text.find('/') == 4 ? "%Y/%m/%d" : text.find('/') < 3 ? "%m/%d/%Y" : "%Y-%m-%d";
    // With no endings allowed, the date must use up its whole part. A day such as 2023-02-30 is
    // refused.
    if (!parse(text.substr(0, split), dayFormat, day, "") || !day.ok() || int(day.year()) < 1) return std::nullopt;

    nanoseconds timeOfDay{0};
    if (split != text.npos) {
        const std::string_view rest = text.substr(split + 1);
        if (!parse(rest, "%R", timeOfDay, ":Z+-")) return std::nullopt;
        // When "%T" finds no seconds, the library computes with an unset number: ask it only when they are there.
        const std::string_view tail =
            rest.substr(std::min(rest.find_first_of(":Z+-", rest.find(':') + 1), rest.size()));
        const bool hasSeconds = tail.size() > 1 && tail[1] >= '0' && tail[1] <= '9';
        if (tail.starts_with(':') && !(hasSeconds && parse(rest, "%T", timeOfDay, "Z+-"))) return std::nullopt;
        if (timeOfDay >= days(1)) return std::nullopt;
    }
    // The seventh decimal is dropped here: .1234567 becomes .123456.
    return DateTime(date::sys_days(day).time_since_epoch()) + floor<microseconds>(timeOfDay);
}

} // namespace engine
