/// The machine's own clocks and time zone.
#pragma once

#include "platform/Clock.h"

namespace desktop {

class SystemClock final : public platform::Clock {
public:
    std::chrono::sys_time<std::chrono::microseconds> UtcNow() const override;
    std::chrono::seconds UtcOffset() const override;
    std::chrono::microseconds Uptime() const override;
};

} // namespace desktop
