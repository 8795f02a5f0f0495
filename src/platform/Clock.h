/// The device's clocks. Safe on any thread.
#pragma once

#include <chrono>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;

    /// The wall clock, which the player can change.
    virtual std::chrono::sys_time<std::chrono::microseconds> UtcNow() const = 0;
    /// Local time minus UTC.
    virtual std::chrono::seconds UtcOffset() const = 0;
    /// Time since some fixed moment. It never goes back and keeps counting in the background.
    virtual std::chrono::microseconds Uptime() const = 0;
};

} // namespace platform
