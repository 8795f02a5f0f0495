/// One key of the save, read and written at once, in the form that the game stores values of its type:
/// an int and a bool as an integer, a 64-bit amount as decimal text, an instant as ISO 8601 text, a list as "1,2,3".
/// A stored value that cannot be read counts as the default, with a log line. A whole number holds what its declaration
/// allows, from 0 up unless it says otherwise; a stored one outside that reads as the nearest inside, with the same
/// line.
#pragma once

#include "game/core/GameComponent.h"

#include <cmath>

namespace game {

template <class T>
class Pref {
public:
    explicit Pref(std::string prefKey, T defaultValue = Initial())
        : key(std::move(prefKey)), fallback(std::move(defaultValue)) {}
    Pref(std::string prefKey, T defaultValue, Range within) requires IS_NUMBER : key(std::move(prefKey)),
                                                                                 fallback(std::move(defaultValue)),
                                                                                 range(within) {}

    const std::string& Key() const { return key; }
    T Get() const;
    void Set(const T& value) const;

    /// For an index or a level: the nearest value from `low` to `high`, within the declared range too.
    T Get(T low, T high) const requires IS_NUMBER {
        const T stored = Get(), valid = std::max(low, std::min(stored, high));
        if (valid != stored) Prefs().ReportDamaged(key);
        return valid;
    }

    /// Stops at the limits of the type.
    void Add(T amount) const requires std::signed_integral<T> {
        T sum;
        if (__builtin_add_overflow(Get(), amount, &sum))
            sum = amount > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
        Set(sum);
    }

private:
    static constexpr bool IS_NUMBER = std::integral<T> && !std::same_as<T, bool>;

    /// The nearest whole number that the range holds.
    T Within(T stored) const requires IS_NUMBER {
        if (range.Holds(double(stored))) return stored;
        Prefs().ReportDamaged(key);
        constexpr T LARGEST = std::numeric_limits<T>::max(), SMALLEST = std::numeric_limits<T>::min();
        if (double(stored) > range.most) return range.most >= double(LARGEST) ? LARGEST : T(std::floor(range.most));
        if (range.least <= double(SMALLEST)) return SMALLEST;
        const T least = T(std::ceil(range.least));
        return range.leastExcluded && double(least) == range.least ? least + 1 : least;
    }

    static T Initial() {
        if constexpr (std::same_as<T, DateTime>)
            return MIN_DATE_TIME;
        else
            return T{};
    }

    std::string key;
    T fallback;
    Range range{.least = 0};
};

/// A flag stored as "True" or "False".
class TextFlag {
public:
    explicit TextFlag(std::string prefKey, bool defaultValue = false)
        : key(std::move(prefKey)), fallback(defaultValue) {}

    const std::string& Key() const { return key; }
    bool Get() const;
    void Set(bool value) const { Prefs().SetString(key, value ? "True" : "False"); }

private:
    std::string key;
    bool fallback;
};

} // namespace game
