/*
 * Turns stored integers and text into typed values and back. Get takes an int or a bool from the
 * store's integers and a string as it stands; other types go through FromText, which hands the
 * text to Parse and puts the fallback in place of what cannot be read. Set must write the form
 * that Get reads for the same type, so the two change together.
 */
#include "game/core/Pref.h"

#include "game/core/Utilities.h"

#include <fmt/format.h>

namespace game {
namespace {

template <class T>
std::optional<T> Parse(std::string_view text) {
    if constexpr (std::same_as<T, DateTime>) {
        return TryParseDateTime(text);
    } else if constexpr (std::same_as<T, std::vector<int>>) {
        std::vector<int> list;
        // The bound includes the text's end, so "1,2," still hands the empty piece after its last
        // comma to Parse<int>.
        for (std::size_t from = 0; from <= text.size();) {
            const std::size_t to = std::min(text.find(',', from), text.size());
            const std::optional<int> piece = Parse<int>(text.substr(from, to - from));
            // One unreadable piece rejects the whole list, so a shortened list is never returned.
            if (!piece) return std::nullopt;
            list.push_back(*piece);
            from = to + 1;
        }
        return list;
    } else if constexpr (std::same_as<T, bool>) {
        const auto is = [&](std::string_view word) {
            // tolower is undefined for a negative char, hence the unsigned parameter.
            return std::ranges::equal(text, word, {}, [](unsigned char c) { return std::tolower(c); });
        };
        return is("true") ? std::optional(true) : is("false") ? std::optional(false) : std::nullopt;
    } else {
        return Utilities::TryParse<T>(text);
    }
}

template <class T>
T FromText(const std::string& key, const T& fallback) {
    const std::string text = Prefs().GetString(key);
    // Empty text gives the fallback with no damage report. An empty list is stored as such text,
    // so it too reads back as the fallback.
    if (text.empty()) return fallback;
    const std::optional<T> value = Parse<T>(text);
    if (!value) Prefs().ReportDamaged(key);
    return value.value_or(fallback);
}

} // namespace

template <class T>
T Pref<T>::Get() const {
    if constexpr (std::same_as<T, int>)
        return Within(Prefs().GetInt(key, fallback));
    else if constexpr (std::same_as<T, bool>)
        return Prefs().GetInt(key, fallback) == 1;
    else if constexpr (std::same_as<T, std::string>)
        return Prefs().GetString(key, fallback);
    else if constexpr (IS_NUMBER)
        return Within(FromText(key, fallback));
    else
        return FromText(key, fallback);
}

// The declared range is not applied on writing; Get brings a value outside it to the nearest
// inside.
template <class T>
void Pref<T>::Set(const T& value) const {
    if constexpr (std::same_as<T, int> || std::same_as<T, bool>)
        Prefs().SetInt(key, value);
    else if constexpr (std::same_as<T, DateTime>)
        Prefs().SetString(key, FormatDateTime(value));
    else if constexpr (std::same_as<T, std::vector<int>>)
        Prefs().SetString(key, fmt::to_string(fmt::join(value, ",")));
    else
        Prefs().SetString(key, fmt::to_string(value));
}

// The bodies of Get and Set are visible only here, so a Pref of a type that is not listed fails to
// link.
template class Pref<int>;
template class Pref<bool>;
template class Pref<std::int64_t>;
template class Pref<std::string>;
template class Pref<DateTime>;
template class Pref<std::vector<int>>;

bool TextFlag::Get() const {
    return FromText(key, fallback);
}

} // namespace game
