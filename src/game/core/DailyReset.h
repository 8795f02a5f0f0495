/// The rules of the trusted clock that many features repeat: the refill at midnight, the start of a timer kept across
/// runs, and a countdown.
#pragma once

#include "game/core/Pref.h"

namespace game {

/// The stored instant at which a daily allowance is next refilled.
class DailyReset {
public:
    explicit DailyReset(std::string key) : next(std::move(key)) {}

    DateTime Next() const { return next.Get(); }
    /// Never set, set to today or earlier, or set more than a day after now.
    bool IsDue() const;
    /// When a refill is due, stores the coming midnight and returns true; the caller then refills.
    bool Renew() const;

private:
    Pref<DateTime> next;
};

/// The stored instant at which a timer kept across runs started; the minimum date while none runs. A start after the
/// trusted now was stored while the clock ran ahead: it is read as now, and stored so, so that such a timer never has
/// more than its whole length left and runs out within that length.
class TimerStart {
public:
    explicit TimerStart(std::string key) : start(std::move(key)) {}

    DateTime Get() const;
    void Set(DateTime time) const { start.Set(time); }
    /// Since the start, by the trusted clock; never below 0.
    double SecondsElapsed() const;

private:
    Pref<DateTime> start;
};

/// Gives `show` the whole seconds left, now and then once a real second, and ends when the trusted clock has reached
/// `end`. It reads the clock every time, so it stays right across time spent in the background.
Routine CountDown(DateTime end, std::function<void(std::int64_t)> show);
/// The same, shown as a countdown text: as the parameter "x" of its term, or as the whole text if it has none.
Routine CountDownOn(Text& text, DateTime end);

} // namespace game
