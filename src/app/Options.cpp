/*
 * Gives the shared options their defaults and binds each to a command-line flag. The parser writes
 * straight into the fields, so the object must outlive the parsing, and a flag left out keeps its
 * default.
 */
#include "app/Options.h"

#include "desktop/ProfileLock.h"

#include <CLI/App.hpp>

#include <random>

namespace app {

Options::Options() : profile(desktop::DefaultProfileFolder()), data(EONFRONT_DATA_DIR), seed(std::random_device()()) {}

void Options::AddTo(CLI::App& parser) {
    // For CLI11 an empty string accepts the value, and other text is the error shown.
    const auto isWebAddress = [](const std::string& url) {
        const bool valid =
            (url.starts_with("http://") || url.starts_with("https://")) && url.find_first_of("' \n") == url.npos;
        return std::string(valid ? "" : "expected an http or https address");
    };
    parser.add_option("--profile", profile, "The folder of the player's save and settings")
        ->capture_default_str()
        ->check([](const std::string& folder) { return std::string(folder.empty() ? "a folder must be named" : ""); });
    parser.add_option("--data", data, "The folder of the game's data")->check(CLI::ExistingDirectory);
    parser.add_option("--seed", seed, "The seed of the random source");
    parser.add_option("--services", services, "One address for every Zelk host and the world-time host")
        ->check(isWebAddress);
    // Without the flag the optional stays empty, so an id of 0 still counts as given.
    parser.add_option("--notification", notification, "Start as if opened by the notification with this id");
}

} // namespace app
