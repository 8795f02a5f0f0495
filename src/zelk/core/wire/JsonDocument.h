/// What the SDK's JSON layouts share. For source files only: it includes the JSON library.
#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <utility>

namespace zelk {

using Json = nlohmann::ordered_json;

/// Compact text. Bytes that are not UTF-8 are replaced rather than refused.
inline std::string Dump(const Json& document) {
    return document.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// Throws on bad JSON, which includes nesting deep enough to exhaust the stack when a value is copied.
inline Json Parse(std::string_view text) {
    constexpr int MAX_DEPTH = 64;
    return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
        if (depth > MAX_DEPTH) throw std::runtime_error("JSON is nested too deeply");
        return true;
    });
}

/// Nothing when the member is absent or null. Throws when `object` is not an object.
inline const Json* FindMember(const Json& object, const char* name) {
    if (!object.is_object()) throw std::runtime_error("a JSON object was expected");
    const auto member = object.find(name);
    return member == object.end() || member->is_null() ? nullptr : &*member;
}

template <class T>
concept WholeNumber = (std::integral<T> && !std::same_as<T, bool>) || std::is_enum_v<T>;

/// Throws when the value has another type.
template <class T>
void ReadValue(const Json& value, T& field) {
    value.get_to(field);
}

/// JSON's numbers have no bounds, and a cast of one that does not fit would wrap or be undefined. So a number is taken
/// only when it is whole and fits.
template <WholeNumber T>
void ReadValue(const Json& value, T& field) {
    using Number = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
    if (!value.is_number()) {
        value.get_to(field);
        return;
    }
    const double number = value.get<double>();
    const bool fits = value.is_number_unsigned() ? std::in_range<Number>(value.get<std::uint64_t>())
                      : value.is_number_integer()
                          ? std::in_range<Number>(value.get<std::int64_t>())
                          : number == std::trunc(number) &&
                                number >= static_cast<double>(std::numeric_limits<Number>::min()) &&
                                number < std::ldexp(1.0, std::numeric_limits<Number>::digits);
    if (!fits) throw std::out_of_range(value.dump() + " is not a whole number in range");
    field = static_cast<T>(value.is_number_float() ? static_cast<Number>(number) : value.get<Number>());
}

/// An object's members by name.
template <class T>
requires std::same_as<typename T::key_type, std::string>
void ReadValue(const Json& value, T& field) {
    if (!value.is_object()) throw std::runtime_error("a JSON object was expected");
    field.clear();
    for (const auto& [key, member] : value.items()) ReadValue(member, field[key]);
}

/// Leaves `field` alone when the member is absent or null. Throws when it has another type.
template <class T>
void ReadMember(const Json& object, const char* name, T& field) {
    if (const Json* member = FindMember(object, name)) ReadValue(*member, field);
}

} // namespace zelk
