#include "standins/JsonLines.h"

#include "engine/AppLocal.h"

#include <nlohmann/json.hpp>

namespace standins {

void JsonLines::Append(const Json& record) {
    platform::Files& files = *engine::Platform().files;
    const std::string line = record.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
    if (!size) size = files.Read(path).value_or("").size();
    if (*size + line.size() <= BOUND_BYTES) {
        if (files.Append(path, line))
            *size += line.size();
        else
            size.reset();
        return;
    }
    // The newest lines that fit in half the bound, whole; the new one is kept even alone.
    const std::string lines = files.Read(path).value_or("") + line;
    std::size_t from = lines.size() - std::min(lines.size(), BOUND_BYTES / 2);
    if (from > 0) from = lines.find('\n', from - 1) + 1;
    if (from == lines.size()) from = lines.size() - line.size();
    if (files.Write(path, std::string_view(lines).substr(from)))
        size = lines.size() - from;
    else
        size.reset();
}

} // namespace standins
