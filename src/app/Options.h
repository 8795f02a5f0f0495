/// The command-line options that the game and playtest share.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace app {

struct Options {
    /// The user's profile, the data beside the sources and a fresh seed.
    Options();
    void AddTo(CLI::App& parser);

    std::filesystem::path profile;
    std::filesystem::path data;
    std::uint64_t seed;
    std::string services;
    std::optional<int> notification;
};

} // namespace app
