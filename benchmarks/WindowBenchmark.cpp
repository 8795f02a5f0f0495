// The game in its real window: how soon it is up, how long "Game" takes to load again, and a drawn frame of a battle.
// Without a screen, run it under xvfb-run.
#include "app/Eonfront.h"
#include "desktop/Window.h"
#include "game/battle/BattleController.h"
#include "game/campaign/Timeline.h"
#include "game/core/DataController.h"
#include "game/ui/PopupController.h"
#include "game/units/Ally.h"
#include "game/units/Enemy.h"
#include "playtest/VirtualFrontEnd.h"
#include "support/Opening.h"
#include "support/Scratch.h"

#include <benchmark/benchmark.h>

namespace {

using namespace game;

// Members are built from the top down and destroyed from the bottom up, so the window, the sound
// and the clock whose addresses `eonfront` is given are there before it and outlive it.
class WindowedGame {
public:
    WindowedGame()
        : eonfront(support::OptionsFor(profile),
                   {.display = &window, .input = &window, .audio = &audio, .clock = &clock}) {
        eonfront.Start();
    }

    // The game's clock moves by a fixed sixtieth of a second, so every frame plays the same
    // stretch of time however long it takes to draw.
    void Frame() {
        constexpr float SECONDS = 1.0f / 60;
        clock.Advance(SECONDS);
        eonfront.Engine().Step(SECONDS);
        eonfront.Engine().Draw();
    }

    void ReachHomePage() {
        support::SkipOpening();
        while (Scenes().CurrentName() != "Game") Frame();
        POPUP->DisableAllPopup();
        // Without these two, the frames timed afterwards would include waits for the screen or for
        // the frame cap.
        window.SetTargetFrameRate(100'000);
        window.SetVerticalSync(false);
        Frame();
    }

private:
    support::ScratchFolder profile;
    desktop::Window window{"Eonfront"};
    playtest::SilentAudio audio;
    playtest::VirtualClock clock;
    app::Eonfront eonfront;
};

void LaunchToFirstFrame(benchmark::State& state) {
    // Kept outside the loop, so that the game is built within the timed part but torn down after
    // it.
    std::optional<WindowedGame> game;
    for (auto _ : state) game.emplace().Frame();
}

void ReloadGame(benchmark::State& state) {
    WindowedGame game;
    game.ReachHomePage();
    for (auto _ : state) {
        Scenes().LoadNow("Game");
        game.Frame();
    }
}

void DrawnBattleFrame(benchmark::State& state) {
    constexpr std::size_t PER_SIDE = 25;
    WindowedGame game;
    game.ReachHomePage();
    BATTLE->basesTransform->DestroyChildren();
    BATTLE->status = BattleStatus::InProgress;
    const Age& age = *DATA->timelines[0]->ages[2];
    // Replacing the fallen is part of the timed loop, so its cost is in the figure.
    for (auto _ : state) {
        while (BATTLE->allies.size() < PER_SIDE)
            Rng().Pick(age.allies)->Spawn({-2, Rng().Range(-1.0f, 0.5f)}, *BATTLE->charactersTransform);
        while (BATTLE->enemies.size() < PER_SIDE)
            Rng().Pick(age.enemies)->Spawn({2, Rng().Range(-1.0f, 0.5f)}, *BATTLE->charactersTransform);
        game.Frame();
    }
}

BENCHMARK(LaunchToFirstFrame)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ReloadGame)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);
// 900 frames of a sixtieth of a second are 15 seconds of battle.
BENCHMARK(DrawnBattleFrame)->Iterations(900)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
