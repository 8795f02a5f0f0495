/// What the SDK's JSON layouts share. For source files only: it includes the JSON library.
#pragma once

#include <nlohmann/json.hpp>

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

/// Leaves `field` alone when the member is absent or null. Throws when it has another type.
template <class T>
void ReadMember(const Json& object, const char* name, T& field) {
    if (const Json* member = FindMember(object, name)) member->get_to(field);
}

} // namespace zelk
