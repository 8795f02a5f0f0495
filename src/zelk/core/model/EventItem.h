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

struct EventItem {
    void AddParameter(Parameter parameter) { parameters.push_back(std::move(parameter)); }
    bool operator==(const EventItem&) const = default;

    std::string eventName;
    std::vector<Parameter> parameters = {};
};

/// The events of one request.
using EventBatch = std::vector<EventItem>;

enum class EventType { SendNow, SendBatch };

/// How events are routed, by name. A name that is missing is batched.
using EventTypeTable = std::map<std::string, EventType, std::less<>>;

} // namespace zelk
