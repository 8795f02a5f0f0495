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

    auto window = std::make_unique<desktop::Window>(TITLE);
    auto audio = std::make_unique<desktop::SdlAudio>();
    desktop::SystemClock clock;
    app::Eonfront game(options,
                       {.display = window.get(), .input = window.get(), .audio = audio.get(), .clock = &clock});
    game.Start();
    game.Engine().Run();
    // The sound and the window close before the store, so that its last look at the save comes just before the exit.
    game.EndRun();
    audio.reset();
    window.reset();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "eonfront: {}\n", error.what());
    if (!dynamic_cast<const desktop::NoDisplay*>(&error)) desktop::ShowStartFailure(TITLE, error.what());
    return 1;
}
