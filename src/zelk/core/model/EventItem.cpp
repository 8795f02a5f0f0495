#include "zelk/core/model/EventItem.h"

#include <fmt/format.h>

namespace zelk {
namespace {

/// A length is the sum of its bytes, and goes on after a byte of this value.
constexpr unsigned char MORE = 255;

void AppendText(std::string& block, std::string_view text) {
    block.append(text.size() / MORE, static_cast<char>(MORE));
    block.push_back(static_cast<char>(text.size() % MORE));
    block.append(text);
}

std::string_view TakeText(std::string_view& rest) {
    std::size_t start = 0, length = 0;
    for (unsigned char byte = MORE; byte == MORE; length += byte) byte = rest[start++];
    const std::string_view text = rest.substr(start, length);
    rest.remove_prefix(start + length);
    return text;
}

} // namespace

Parameter::Parameter(std::string_view name, double value) : name(name), value(fmt::to_string(value)) {}

std::string Parameter::Decimal(std::int64_t value) {
    return fmt::format_int(value).str();
}

ParameterList::ParameterList(std::initializer_list<Parameter> parameters) {
    for (const Parameter& parameter : parameters) Add(parameter);
}

void ParameterList::Add(const Parameter& parameter) {
    AppendText(block, parameter.name);
    AppendText(block, parameter.value);
}

std::vector<Parameter> ParameterList::Unpack() const {
    std::vector<Parameter> parameters;
    for (std::string_view rest = block; !rest.empty();) {
        const std::string_view name = TakeText(rest);
        parameters.emplace_back(name, TakeText(rest));
    }
    return parameters;
}

} // namespace zelk
