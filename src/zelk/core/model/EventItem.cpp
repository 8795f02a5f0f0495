#include "zelk/core/model/EventItem.h"

#include <fmt/format.h>

namespace zelk {

Parameter::Parameter(std::string_view name, double value) : name(name), value(fmt::to_string(value)) {}

std::string Parameter::Decimal(std::int64_t value) {
    return fmt::format_int(value).str();
}

} // namespace zelk
