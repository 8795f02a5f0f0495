/// Time as the services count it: 100-nanosecond ticks since 0001-01-01 00:00 UTC.
#pragma once

#include <chrono>
#include <cstdint>

namespace zelk {

using TickDuration = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using UtcTime = std::chrono::sys_time<TickDuration>;

inline constexpr UtcTime TICK_EPOCH = std::chrono::sys_days{std::chrono::year{1} / 1 / 1};

constexpr std::int64_t ToTicks(UtcTime time) {
    return (time - TICK_EPOCH).count();
}

constexpr UtcTime FromTicks(std::int64_t ticks) {
    return TICK_EPOCH + TickDuration{ticks};
}

/// The last tick of the year 9999.
inline constexpr std::int64_t MAX_TICKS = ToTicks(std::chrono::sys_days{std::chrono::year{10000} / 1 / 1}) - 1;

} // namespace zelk
