/// One run of the game: owns all state that outlives a scene and steps it frame by frame.
/// There is one App at a time. Destroying it and making another on the same profile is a restart.
#pragma once

#include "engine/AppLocal.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

struct AppOptions {
    std::filesystem::path dataFolder;
    std::uint64_t seed = 0;
};

/// Ends App::Run after this frame.
void RequestQuit();
bool IsQuitRequested();

class App {
public:
    App(const platform::Services& services, const AppOptions& options);
    App(const App&) = delete;
    /// Quits first, unless an exception is ending the run: half a frame's writes are never stored.
    ~App();

    /// Advances everything by `seconds` of real time, without drawing.
    void Step(float seconds);
    void Draw();
    /// Steps and draws by the platform's clock until the player quits.
    void Run();
    /// Tells every component and stores the preferences. Only the first call counts.
    void Quit();

private:
    void ReadInput();
    void TearDown();

    bool hasQuit = false;
    double fixedTimeOwed = 0;
};

} // namespace engine
