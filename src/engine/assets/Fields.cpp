/*
 * Turns the values of a data file into typed members and reports mistakes at the line of the
 * value. A class's Describe names its keys; each is split off the key list, taken from the source
 * and read by type, and keys left untaken are refused at the end. Wiring a signal runs the same
 * Describe in a search mode, where binding is off and only a matching action responds.
 */
#include "engine/assets/Fields.h"

#include "engine/Types.h"

#include <cctype>
#include <charconv>

namespace engine {
namespace {

// The whole text must be the number: "12px" stops early and fails, as does "3.5" for an int.
// Overflow comes back as an error, and the finite check refuses "inf" and "nan", which from_chars
// accepts for floating types.
template <class T>
void ReadNumber(const Data& data, T& value, const char* expected) {
    const std::string& text = data.Text();
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(double(value)))
        data.Fail(fmt::format("expected {}, not \"{}\"", expected, text));
}

/// The nearest component of a class: on the node or above it, else anywhere below those.
Component* FindByType(Node& scope, const TypeInfo& type) {
    for (Node* node = &scope; node; node = node->Parent())
        for (const auto& component : node->Components())
            if (type.matches(*component)) return component.get();
    // The second pass widens the search one ancestor at a time, so a component under a near
    // ancestor wins over one under a far ancestor.
    for (Node* node = &scope; node; node = node->Parent())
        for (Component* component : node->GetComponentsInChildren<Component>())
            if (type.matches(*component)) return component;
    return nullptr;
}

} // namespace

// An infinite upper bound is left out of the message. Above(0, 100) given 0 reads "must be above 0
// and at most 100, not 0".
std::string Range::Problem(double number) const {
    const char* lower = leastExcluded ? "above" : "at least";
    if (most < std::numeric_limits<double>::infinity())
        return fmt::format("must be {} {:g} and at most {:g}, not {:g}", lower, least, most, number);
    return fmt::format("must be {} {:g}, not {:g}", lower, least, number);
}

void Index::Load(const Data& data) {
    Read(data, place);
    // A copy is kept because the list's owner may check the index long after this call; copies of
    // the index share it.
    written = std::make_shared<const Data>(data);
}

void Index::CheckIn(std::size_t count, std::string_view list, const Data& where) const {
    if (!written || (place >= 0 && std::size_t(place) < count)) return;
    // An empty list has its own message, since count - 1 would wrap around. With 3 entries, place
    // 3 fails as outside 0 to 2.
    written->Fail(count == 0 ? fmt::format("{} has no places, at {}:{}", list, *where.file, where.line)
                             : fmt::format("must be a place among the {} of {} (0 to {}) at {}:{}, not {}", count, list,
                                           count - 1, *where.file, where.line, place));
}

// Entries() refuses a scalar or a list here, and null gives no keys. The source is held by
// reference and must outlive this object.
Fields::Fields(const Data& data, Node* scopeNode) : source(data), scope(scopeNode), taken(data.Entries().size()) {}

void Fields::Check(bool valid, std::string_view key, std::string_view problem) const {
    // During a search the members may not be set, so the condition means nothing then.
    if (valid || search) return;
    if (const Data* value = source.Find(key)) value->Fail(problem);
    source.Fail(fmt::format("{}: {}", key, problem));
}

const Data* Fields::Take(std::string_view key) {
    const Data* value = source.Find(key);
    if (!value) return nullptr;
    // Find points into the source's items, so the difference is the entry's index. The key is
    // marked before the null test: one written without a value counts as known, yet a Required
    // member still finds it missing.
    taken[value - source.items.data()] = true;
    return value->IsNull() ? nullptr : value;
}

// Without a scope every path fails, "." included.
Node& Fields::FindNode(Node* scope, std::string_view path, const Data& where) {
    if (scope && path == ".") return *scope;
    for (Node* node = scope; node; node = node->Parent())
        if (Node* found = node->Find(path)) return *found;
    where.Fail(fmt::format("no node named {}", path));
}

// Call this only after everything has been described, as a key not yet taken looks unknown.
void Fields::RejectUnknownKeys() const {
    for (std::size_t i = 0; i < taken.size(); ++i)
        if (!taken[i]) source.items[i].Fail("unknown key");
}

void Fields::Wire(const Data& data, Signal<>& signal, Node* scope) {
    if (data.IsList()) {
        for (const Data& item : data.items) Wire(item, signal, scope);
        return;
    }
    const std::string_view text = data.Text();
    // The search for the dot starts at the parenthesis and goes back, so dots in the argument do
    // not count. "Panel.Show(a.b)" gives target "Panel", action "Show" and argument "a.b".
    const std::size_t open = text.find('('), dot = text.rfind('.', open);
    if (!scope || dot == text.npos || (open != text.npos && text.back() != ')'))
        data.Fail("expected Class.Action or Node.Action(argument)");
    const std::string_view targetName = text.substr(0, dot);
    // Copying the whole value keeps file and line, so a mistake in the argument is reported where
    // it was written.
    Data argument = data;
    if (open != text.npos) argument.text = text.substr(open + 1, text.size() - open - 2);

    std::vector<Object*> targets;
    const TypeInfo* type = Types().Find(targetName);
    // A class name comes first; a known class with no component in reach is still tried as a node
    // name.
    if (Component* component = type ? FindByType(*scope, *type) : nullptr) {
        targets.push_back(component);
    } else {
        Node& node = FindNode(scope, targetName, data);
        // The node's components are asked before the node itself, and the first with a matching
        // action is connected.
        for (const auto& candidate : node.Components()) targets.push_back(candidate.get());
        targets.push_back(&node);
    }

    const Data nothing;
    for (Object* target : targets) {
        // Without a parenthesis `open` is npos, and substr cuts the huge length down to the rest
        // of the text.
        ActionSearch action{text.substr(dot + 1, open - dot - 1), open == text.npos ? nullptr : &argument, target};
        Fields fields(nothing, scope);
        // This must be set before Describe, which would otherwise bind members of the live target.
        fields.search = &action;
        target->Describe(fields);
        if (action.found) return signal.Connect(target, std::move(action.found));
    }
    data.Fail(fmt::format("no action matches {}", text));
}

Node* Fields::NodeNamedAfter(std::string_view key) const {
    std::string name(key);
    // toupper is undefined for a negative char, hence the cast.
    name[0] = char(std::toupper(static_cast<unsigned char>(name[0])));
    return scope ? scope->Find(name) : nullptr;
}

bool Fields::IsSought(std::string_view name, bool takesArgument) const {
    // Whether an argument is given must match too, so one name can stand for an action with and
    // one without.
    return search && search->name == name && takesArgument == (search->argument != nullptr);
}

// From "price, glow" the first call returns "price" and leaves ", glow"; the next skips the
// separator and returns "glow". An exhausted list gives an empty key.
std::string_view Fields::NextKey(std::string_view& keys) {
    keys.remove_prefix(std::min(keys.find_first_not_of(", "), keys.size()));
    const std::string_view key = keys.substr(0, keys.find(','));
    keys.remove_prefix(key.size());
    return key;
}

namespace detail {

void ReadValue(const Data& data, bool& value, Node*) {
    // The order of the words matters: position 0 converts to false and 1 to true.
    value = ReadChoice(data, std::array{"false", "true"});
}

void ReadValue(const Data& data, int& value, Node*) {
    ReadNumber(data, value, "a whole number");
}

void ReadValue(const Data& data, std::int64_t& value, Node*) {
    ReadNumber(data, value, "a whole number");
}

void ReadValue(const Data& data, float& value, Node*) {
    ReadNumber(data, value, "a number");
}

void ReadValue(const Data& data, double& value, Node*) {
    ReadNumber(data, value, "a number");
}

void ReadValue(const Data& data, std::string& value, Node*) {
    value = data.Text();
}

void ReadValue(const Data& data, Vec2& value, Node*) {
    static constexpr std::array PLACES{"bottomLeft", "bottom",  "bottomRight", "left",    "center",
                                       "right",      "topLeft", "top",         "topRight"};
    if (data.IsList()) {
        if (data.items.size() != 2) data.Fail("expected [x, y]");
        value = {Read<float>(data.items[0]), Read<float>(data.items[1])};
    } else if (std::isalpha(static_cast<unsigned char>(data.Text()[0]))) {
        const int place = ReadChoice(data, PLACES);
        // The names run in rows of three from the bottom left, and both divisions are whole before
        // the halving: topLeft is 6, so (0, 2) becomes (0, 1), and center is 4, so (0.5, 0.5).
        value = Vec2(place % 3, place / 3) / 2.0f;
    } else {
        // Empty text also ends up here, as its terminator is no letter, and is refused as a
        // number.
        value = Vec2(Read<float>(data));
    }
}

// The result is a position that Read casts to the enum, so the names must stand in the order of
// values counted from 0.
int ReadChoice(const Data& data, std::span<const char* const> names) {
    const auto choice = std::find(names.begin(), names.end(), data.Text());
    if (choice != names.end()) return int(choice - names.begin());
    std::string expected;
    for (const char* name : names) expected += (expected.empty() ? "" : ", ") + std::string(name);
    data.Fail(fmt::format("expected one of {}, not \"{}\"", expected, data.text));
}

} // namespace detail
} // namespace engine
