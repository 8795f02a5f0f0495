#include "app/Eonfront.h"
#include "desktop/SdlAudio.h"
#include "desktop/SystemClock.h"
#include "desktop/Window.h"

#include <CLI/CLI.hpp>

namespace {

constexpr const char* TITLE = "Eonfront";

} // namespace

int main(int argc, char** argv) try {
    app::Options options;
    CLI::App parser("Eonfront, a battle game across the ages");
    options.AddTo(parser);
    CLI11_PARSE(parser, argc, argv);

    desktop::Window window(TITLE);
    desktop::SdlAudio audio;
    desktop::SystemClock clock;
    app::Eonfront game(options, {.display = &window, .input = &window, .audio = &audio, .clock = &clock});
    game.Start();
    game.Engine().Run();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "eonfront: {}\n", error.what());
    if (!dynamic_cast<const desktop::NoDisplay*>(&error)) desktop::ShowStartFailure(TITLE, error.what());
    return 1;
}
