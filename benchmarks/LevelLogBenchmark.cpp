// What one analytics report costs the game's thread, hand-over to the senders included. The budget is 2 microseconds.
#include "app/Eonfront.h"
#include "desktop/SystemClock.h"
#include "playtest/VirtualFrontEnd.h"
#include "support/LoopbackServer.h"
#include "support/Scratch.h"
#include "zelk/ZelkCore.h"
#include "zelk/core/analytics/ZelkAnalytics.h"

#include <benchmark/benchmark.h>

namespace {

using namespace std::chrono_literals;
using support::LoopbackServer;

/// The game, logged in to a server that takes `delay` to answer a batch.
struct LoggedInGame {
    explicit LoggedInGame(std::chrono::milliseconds delay) {
        app::Options options;
        options.profile = profile.path;
        options.services = server.Url();
        platform::Services services = frontEnd.Services();
        services.clock = &clock;
        game.emplace(options, services);

        const std::string login = zelk::ToMessagePack(zelk::LoginResponse{
            .accessToken = "token", .utcTime = zelk::ToTicks(clock.UtcNow()), .allowTracking = true});
        server.SetHandler([=](const LoopbackServer::Request& request) -> LoopbackServer::Response {
            if (request.path.ends_with("/login")) return {.body = login};
            return {.delay = request.path.ends_with("/batch") ? delay : 0ms};
        });
        game->Start();
        while (game->Http().IsBusy()) game->Http().Poll();
    }

    support::ScratchFolder profile;
    LoopbackServer server;
    playtest::VirtualFrontEnd frontEnd;
    desktop::SystemClock clock;
    std::optional<app::Eonfront> game;
};

void LogOne(std::int64_t number) {
    using enum zelk::LevelTrackingStatus;
    zelk::ZelkAnalytics::LevelLog("12_3", number % 2 ? win : start, "", "f", "");
}

/// Back to back, so the senders are always busy.
void LevelLog(benchmark::State& state, std::chrono::milliseconds delay) {
    const LoggedInGame game(delay);
    if (!zelk::ZelkCore::Instance().IsLoggedIn()) state.SkipWithError("not logged in");
    std::int64_t number = 0;
    for (auto _ : state) LogOne(number++);
}

/// A batch at a time, so every tenth call has to wake a sender. The wait for the server is not counted.
void LevelLogWithIdleSenders(benchmark::State& state) {
    const LoggedInGame game(0ms);
    const zelk::ZelkCore& core = zelk::ZelkCore::Instance();
    if (!core.IsLoggedIn()) state.SkipWithError("not logged in");
    std::int64_t number = 0;
    for (auto _ : state) {
        while (core.IsSending()) std::this_thread::yield();
        const auto start = std::chrono::steady_clock::now();
        LogOne(number++);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

BENCHMARK_CAPTURE(LevelLog, HealthyServer, 0ms)->Iterations(50'000)->UseRealTime();
BENCHMARK_CAPTURE(LevelLog, HangingServer, 1h)->Iterations(50'000)->UseRealTime();
BENCHMARK(LevelLogWithIdleSenders)->Iterations(10'000)->UseManualTime();

} // namespace
