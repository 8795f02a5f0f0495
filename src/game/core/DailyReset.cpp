#include "game/core/DailyReset.h"

#include "game/core/DataController.h"
#include "game/core/TimeController.h"

namespace game {

bool DailyReset::IsDue() const {
    return Next() <= TIME_CONTROLLER->GetDateTimeToday();
}

bool DailyReset::Renew() const {
    if (!IsDue()) return false;
    next.Set(TIME_CONTROLLER->NextMidnight());
    return true;
}

Routine CountDown(DateTime end, std::function<void(std::int64_t)> show) {
    while (TIME_CONTROLLER->GetDateTimeNow() < end) {
        show(SecondsBetween(TIME_CONTROLLER->GetDateTimeNow(), end));
        const float left = std::chrono::duration<float>(end - TIME_CONTROLLER->GetDateTimeNow()).count();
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
