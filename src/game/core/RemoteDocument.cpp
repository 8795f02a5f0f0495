#include "game/core/RemoteDocument.h"

#include "engine/assets/DataFolder.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {
/// No document nests nearly so deep, and copying one that did would overflow the stack.
constexpr int DEEPEST_NESTING = 32;

Json Parse(const std::string& text) {
    return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
        if (depth > DEEPEST_NESTING) throw std::runtime_error("nested too deeply");
        return true;
    });
}

} // namespace

std::string LocalDocument(const std::string& key) {
    const std::string path = "remote/" + key + ".json";
    std::optional<std::string> text = engine::GameData().ReadText(path);
    if (!text)
        throw engine::DataError(fmt::format("{}: no such file, which the remote key {} falls back on", path, key));
    return std::move(*text);
}

void LoadLocalDocument(const std::string& key, const std::function<void(const Json&)>& apply) {
    const std::string text = LocalDocument(key);
    try {
        apply(Parse(text));
    } catch (const std::exception& error) {
        throw engine::DataError(
            fmt::format("remote/{}.json: {:.200}; it stands in for the remote key of that name", key, error.what()));
    }
}

bool LoadDocument(const std::string& key, const std::string& text, const std::function<void(const Json&)>& apply) {
    try {
        apply(Parse(text));
        return true;
    } catch (const std::exception& error) {
        engine::LogError("The document {} is not used: {:.200}", key, error.what());
        return false;
    }
}

int WholeNumber(const Json& number) {
    const auto value = number.get<double>();
    if (!(std::abs(value) <= std::numeric_limits<int>::max())) throw std::runtime_error("a number is too large");
    return int(value);
}

int WholeNumber(const Json& object, const char* member) {
    return WholeNumber(object.value(member, Json(0)));
}

const Json& ArrayOf(const Json& value) {
    if (!value.is_array()) throw std::runtime_error(fmt::format("expected an array, not {}", value.type_name()));
    return value;
}

} // namespace game
