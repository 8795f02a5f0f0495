/// One key of the save, read and written at once, in the form that the game stores values of its type:
/// an int and a bool as an integer, a 64-bit amount as decimal text, an instant as ISO 8601 text, a list as "1,2,3".
/// A stored value that cannot be read counts as the default, with a log line.
#pragma once

#include "game/core/GameComponent.h"

namespace game {

template <class T>
class Pref {
public:
    explicit Pref(std::string prefKey, T defaultValue = Initial())
        : key(std::move(prefKey)), fallback(std::move(defaultValue)) {}

    const std::string& Key() const { return key; }
    T Get() const;
    void Set(const T& value) const;

    /// For an index or a level: the nearest value from `low` to `high`.
    T Get(T low, T high) const requires std::integral<T> {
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
    static T Initial() {
        if constexpr (std::same_as<T, DateTime>)
            return MIN_DATE_TIME;
        else
            return T{};
    }

    std::string key;
    T fallback;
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
