/// A sink's record of what it received: one JSON object a line, in a file of the profile.
#pragma once

#include "engine/AppLocal.h"
#include "platform/Files.h"

#include <nlohmann/json.hpp>

namespace standins {

using Json = nlohmann::ordered_json;

inline void AppendLine(std::string_view path, const Json& record) {
    engine::Platform().files->Append(path, record.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n');
}

} // namespace standins
