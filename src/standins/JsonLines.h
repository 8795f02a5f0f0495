/// A sink's record of what it received: one JSON object a line, in a file of the profile. Like a client's queue of
/// events it is bounded, so that it cannot fill the player's disk: a line that would take the file past its bound
/// first drops the oldest lines, down to half the bound, so that the file is written whole again only seldom.
#pragma once

#include "platform/Files.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>

namespace standins {

using Json = nlohmann::ordered_json;

class JsonLines {
public:
    static constexpr std::size_t BOUND_BYTES = 32 * 1024;

    /// `path` is in the profile's folder.
    explicit JsonLines(std::string path) : path(std::move(path)) {}

    /// Called from one thread at a time.
    void Append(const Json& record);

private:
    std::string path;
    std::optional<std::size_t> size; ///< In bytes; read from the file at the first line, and again after a failure.
};

} // namespace standins
