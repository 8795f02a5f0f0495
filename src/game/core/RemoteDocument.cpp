#include "game/core/RemoteDocument.h"

#include "engine/assets/DataFolder.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {
/// No document nests nearly so deep, and copying one that did would overflow the stack.
constexpr int DEEPEST_NESTING = 32;

/// The line of a byte of the text, from 1.
std::size_t LineOf(const std::string& text, std::size_t byte) {
    return 1 + std::count(text.begin(), text.begin() + std::ptrdiff_t(std::min(byte, text.size())), '\n');
}

/// What JSON calls a value's kind, in the words of whoever wrote the document.
std::string_view KindOf(const Json& value) {
    switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::object: return "an object of keys with values";
    case Json::value_t::array: return "an array";
    case Json::value_t::string: return "a text";
    case Json::value_t::boolean: return "true or false";
    default: return "a number";
    }
}

const Json& ObjectOf(const Json& value) {
    if (!value.is_object())
        throw std::runtime_error(fmt::format("expected an object of keys with values, not {}", KindOf(value)));
    return value;
}

/// An object's member, which must be of that kind; `fallback` when it is missing.
Json MemberOf(const Json& object, const char* member, Json fallback, bool (Json::*isKind)() const noexcept) {
    const auto found = ObjectOf(object).find(member);
    if (found == object.end()) return fallback;
    if (!((*found).*isKind)())
        throw std::runtime_error(fmt::format("{} must be {}, not {}", member, KindOf(fallback), found->dump()));
    return *found;
}

/// Throws, naming the member, when the number is not from `least` to the largest int.
void CheckBounds(const char* member, const Json& value, double least) {
    constexpr int MOST = std::numeric_limits<int>::max();
    const auto number = value.get<double>();
    if (!(number >= least))
        throw std::runtime_error(fmt::format("{} must be at least {:g}, not {}", member, least, value.dump()));
    if (!(number <= MOST))
        throw std::runtime_error(fmt::format("{} must be at most {}, not {}", member, MOST, value.dump()));
}

Json Parse(const std::string& text) {
    try {
        return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
            if (depth > DEEPEST_NESTING) throw std::runtime_error("nested too deeply");
            return true;
        });
    } catch (const Json::out_of_range& error) {
        // Only a number too large for a double is out of range as the text is parsed: "number overflow parsing
        // '1e400'".
        const std::string_view what = error.what();
        const std::size_t quoted = what.find('\'');
        const std::string number(quoted == what.npos ? "" : what.substr(quoted + 1, what.rfind('\'') - quoted - 1));
        const std::size_t at = number.empty() ? text.npos : text.find(number);
        throw std::runtime_error(
            fmt::format("line {}: the number {} is too large", LineOf(text, at == text.npos ? 0 : at), number));
    } catch (const Json::parse_error& error) {
        // The parser's own words follow its code and place: "[json.exception.parse_error.101] parse error at line
        // 1, column 2: syntax error while parsing value - unexpected end of input; expected ...".
        const std::string_view what = error.what();
        const std::size_t words = what.find(": ");
        throw std::runtime_error(fmt::format("line {}: not read as JSON: {}",
                                             LineOf(text, error.byte ? error.byte - 1 : 0),
                                             words == what.npos ? what : what.substr(words + 2)));
    }
}

/// An error's message without the JSON library's code before it, such as "[json.exception.type_error.302] ".
std::string_view PlainWords(const std::exception& error) {
    std::string_view what = error.what();
    if (what.starts_with("[json.exception.")) what.remove_prefix(std::min(what.find("] ") + 2, what.size()));
    return what;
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
        throw engine::DataError(fmt::format("remote/{}.json: {:.200}; it stands in for the remote key of that name",
                                            key, PlainWords(error)));
    }
}

bool LoadDocument(const std::string& key, const std::string& text, const std::function<void(const Json&)>& apply) {
    try {
        apply(Parse(text));
        return true;
    } catch (const std::exception& error) {
        engine::LogError("The document {} is not used: {:.200}", key, PlainWords(error));
        return false;
    }
}

int WholeNumber(const Json& number) {
    const auto value = number.get<double>();
    if (!(std::abs(value) <= std::numeric_limits<int>::max())) throw std::runtime_error("a number is too large");
    return int(value);
}

int WholeNumber(const Json& object, const char* member) {
    const Json value = MemberOf(object, member, Json(0), &Json::is_number);
    CheckBounds(member, value, -std::numeric_limits<int>::max());
    return int(value.get<double>());
}

double NumberAtLeast(const Json& object, const char* member, double least) {
    const Json value = MemberOf(object, member, Json(least), &Json::is_number);
    CheckBounds(member, value, least);
    return value.get<double>();
}

bool JsonFlag(const Json& object, const char* member, bool fallback) {
    return MemberOf(object, member, Json(fallback), &Json::is_boolean).get<bool>();
}

std::string JsonText(const Json& object, const char* member, const std::string& fallback) {
    return MemberOf(object, member, Json(fallback), &Json::is_string).get<std::string>();
}

Json JsonList(const Json& object, const char* member) {
    return MemberOf(object, member, Json::array(), &Json::is_array);
}

const Json& ArrayOf(const Json& value) {
    if (!value.is_array()) throw std::runtime_error(fmt::format("expected an array, not {}", KindOf(value)));
    return value;
}

} // namespace game
