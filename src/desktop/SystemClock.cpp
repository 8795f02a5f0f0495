#include "desktop/SystemClock.h"

#include <ctime>

namespace desktop {

using namespace std::chrono;

sys_time<microseconds> SystemClock::UtcNow() const {
    return floor<microseconds>(system_clock::now());
}

seconds SystemClock::UtcOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return seconds(local.tm_gmtoff);
}

microseconds SystemClock::Uptime() const {
    // Unlike steady_clock, this one keeps counting while the machine sleeps.
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return seconds(now.tv_sec) + floor<microseconds>(nanoseconds(now.tv_nsec));
}

} // namespace desktop
