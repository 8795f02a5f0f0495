/*
 * Compares stored instants with one shared clock to tell whether a refill is due, how long a timer
 * has run and what a countdown has left. Renew and TimerStart::Get also store what they correct,
 * so asking can change the preferences.
 */
#include "game/core/DailyReset.h"

#include "game/core/DataController.h"
#include "game/core/TimeController.h"

namespace game {

bool DailyReset::IsDue() const {
    // A refill stored more than a day ahead was set while the clock ran ahead: it is due, and so set right again.
    const DateTime next = Next();
    // At 10:00 on the 5th, a refill stored for midnight of the 6th is not due, but one for the
    // 7th, 38 hours ahead, is.
    return next <= TIME_CONTROLLER->GetDateTimeToday() ||
           next > TIME_CONTROLLER->GetDateTimeNow() + std::chrono::days(1);
}

bool DailyReset::Renew() const {
    if (!IsDue()) return false;
    next.Set(TIME_CONTROLLER->NextMidnight());
    return true;
}

DateTime TimerStart::Get() const {
    const DateTime stored = start.Get(), now = TIME_CONTROLLER->GetDateTimeNow();
    if (stored <= now) return stored;
    start.Set(now);
    return now;
}

double TimerStart::SecondsElapsed() const {
    const DateTime began = Get();
    // The clock is read again after Get, so a step back in between is held at 0.
    return std::max(std::chrono::duration<double>(TIME_CONTROLLER->GetDateTimeNow() - began).count(), 0.0);
}

Routine CountDown(DateTime end, std::function<void(std::int64_t)> show) {
    while (TIME_CONTROLLER->GetDateTimeNow() < end) {
        show(SecondsBetween(TIME_CONTROLLER->GetDateTimeNow(), end));
        const float left = std::chrono::duration<float>(end - TIME_CONTROLLER->GetDateTimeNow()).count();
        // The last wait is cut to what is left, such as 0.4 seconds, so the end is not overrun by
        // most of a second.
        co_await WaitRealtime(std::min(left, 1.0f));
    }
    show(0);
}

Routine CountDownOn(Text& text, DateTime end) {
    return CountDown(end, Guard(&text, [&text](std::int64_t seconds) {
                         std::string shown = DATA->FormatTimeSecond(seconds);
                         text.HasTerm() ? text.SetParameter("x", std::move(shown)) : text.SetText(std::move(shown));
                     }));
}

} // namespace game
