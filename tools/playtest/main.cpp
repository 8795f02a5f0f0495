/*
 * Plays one script from the command line, taking the parsed options to a player and the script's
 * lines to Run, with any standard exception on the way printed to standard error and turned into
 * exit code 1.
 */
#include "engine/time/DateTime.h"
#include "playtest/Script.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

int main(int argc, char** argv) try {
    app::Options options;
    std::string clock, scriptPath;
    CLI::App parser("Plays Eonfront from a script, without a window");
    options.AddTo(parser);
    parser
        .add_option("--clock", clock, "The local time at the start, such as 2027-03-09T10:00:00; by default that one")
        ->check([](const std::string& text) {
            return std::string(engine::TryParseDateTime(text) ? "" : "not a date and time");
        });
    parser.add_option("script", scriptPath, "The script's file, or - for standard input")->required();
    // Returns from main by itself on a bad argument or a help request.
    CLI11_PARSE(parser, argc, argv);

    std::ifstream file;
    if (scriptPath != "-") file = playtest::Script::Open(scriptPath);

    playtest::Player player(options);
    // The option's check has already parsed this text, so the result holds a value.
    if (!clock.empty()) player.Clock().SetNow(*engine::TryParseDateTime(clock));
    playtest::Script(player, std::cout, options.seed).Run(scriptPath == "-" ? std::cin : file);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return 1;
}
