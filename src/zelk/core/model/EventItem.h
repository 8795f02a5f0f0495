/// An analytics event and its parameters.
#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zelk {

/// Every value travels as text: integers in decimal, doubles in their shortest form that reads back the same.
struct Parameter {
    Parameter(std::string_view name, std::string_view value) : name(name), value(value) {}
    Parameter(std::string_view name, const char* value) : name(name), value(value ? value : "") {}
    Parameter(std::string_view name, std::integral auto value) : name(name), value(Decimal(value)) {}
    Parameter(std::string_view name, double value);
    bool operator==(const Parameter&) const = default;

    std::string name;
    std::string value;

private:
    static std::string Decimal(std::int64_t value);
};

/// Parameters in order, packed into one block. Events may wait in memory for a whole run, and as separate strings they
/// would take three times the room.
class ParameterList {
public:
    ParameterList() = default;
    ParameterList(std::initializer_list<Parameter> parameters);
    bool operator==(const ParameterList&) const = default;

    /// About how much room a parameter takes.
    static std::size_t BytesOf(const Parameter& parameter) {
        return parameter.name.size() + parameter.value.size() + 2;
    }
    void Reserve(std::size_t bytes) { block.reserve(bytes); }
    void Add(const Parameter& parameter);
    std::vector<Parameter> Unpack() const;

private:
    std::string block; ///< Names and values in turn, each after its length.
};

struct EventItem {
    void AddParameter(const Parameter& parameter) { parameters.Add(parameter); }
    bool operator==(const EventItem&) const = default;

    std::string eventName;
    ParameterList parameters = {};
};

/// The events of one request.
using EventBatch = std::vector<EventItem>;

enum class EventType { SendNow, SendBatch };

/// How events are routed, by name. A name that is missing is batched.
using EventTypeTable = std::map<std::string, EventType, std::less<>>;

} // namespace zelk
