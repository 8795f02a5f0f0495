/// Small operations on numbers, times and texts that the whole game shares.
#pragma once

#include "game/core/GameComponent.h"

#include <charconv>

namespace engine {
class ScrollView;
}

namespace game {

/// A term with the values of its parameters.
struct LocalizedTextInfor {
    void Describe(Fields& fields);

    Term localizedString;
    TermParameters localizedParameterValues;
};

namespace Utilities {

/// The abbreviation that every counter uses: 9999, 15.3K, 2.3B.
std::string ConvertNumber(double value);
/// The shortest text that stands for the float: 0.2, 15.
std::string FloatText(float value);
/// A countdown such as 1d1h1m or 59s.
std::string FormatTimeSecond(std::int64_t seconds, const Term& day, const Term& hour, const Term& minute,
                             const Term& second);

/// To an integer type: the nearest value, halves to even, stopping at the type's limits.
template <class T>
T ConvertTo(double number) {
    if constexpr (std::is_integral_v<T>) {
        using Limits = std::numeric_limits<T>;
        number = std::nearbyint(number);
        if (std::isnan(number)) return 0;
        if (number >= double(Limits::max())) return Limits::max();
        if (number <= double(Limits::min())) return Limits::min();
    }
    return T(number);
}

/// Rounds to `digits` decimals, halves away from zero, then converts.
template <class T>
T RoundTo(double number, int digits = 0) {
    const double shift = std::pow(10.0, digits);
    return ConvertTo<T>(std::round(number * shift) / shift);
}

/// A product of amounts that stops at the 64-bit limits.
std::int64_t Multiply(std::int64_t a, std::int64_t b);

/// The number that is the whole of `text`.
template <class T>
std::optional<T> TryParse(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

/// The elements in random order; `list` is left empty.
template <class T>
std::vector<T> ShuffleIntList(std::vector<T>& list) {
    std::vector<T> shuffled;
    while (!list.empty()) {
        const auto drawn = list.begin() + Rng().Range(0, int(list.size()));
        shuffled.push_back(std::move(*drawn));
        list.erase(drawn);
    }
    return shuffled;
}

inline std::optional<DateTime> ParseDateTime(std::string_view text) {
    return TryParseDateTime(text);
}
/// Whole seconds since the start of 2020.
std::int64_t ConvertToUnixTime(DateTime time);
int GetHours(float seconds);
int GetMinutes(float seconds);
int GetSeconds(float seconds);
/// 07:00, or 2:05:00 from an hour on.
std::string FormatTime(int minutes);

std::string GetLocalizedString(const Term& term);
std::string GetLocalizedString(const LocalizedTextInfor& infor);
void SetLocalizedText(Text& text, const Term& term);
/// A record without parameters keeps those that the text has.
void SetLocalizedText(Text& text, const LocalizedTextInfor& infor);
void SetLocalizedParameterValue(Text& text, const std::string& name, std::string value);
/// Shows an abbreviated quantity: as the parameter "x" of the text's term, or as the whole text if it has none.
void ShowQuantity(Text& text, std::int64_t quantity);

inline void SetGrayscale(Image& image, bool grey) {
    image.grey = grey;
}
/// The content's `at` that puts `target`, moved by `offset`, on the view's origin; 0 on an axis that does not scroll.
Vec2 CalculateFocusedScrollPosition(ScrollView& view, const Node& target, Vec2 offset);
void FocusOnItemInScrollRect(ScrollView& view, const Node& target, Vec2 offset = Vec2(0));
void TweenFocusOnItemInScrollRect(ScrollView& view, const Node& target, Vec2 offset, float seconds);

void CopyToClipboard(std::string_view text);
void OpenStorePage(const std::string& appId);
/// Whether the device reports a network.
bool IsOnline();

/// A nonce from the secure random source. Throws std::invalid_argument unless `length` is positive.
std::string GenerateRandomString(int length);
std::string GenerateSHA256NonceFromRawNonce(std::string_view rawNonce);

} // namespace Utilities
} // namespace game
