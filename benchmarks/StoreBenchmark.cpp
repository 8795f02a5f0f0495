// What the preference store costs: opening a save of the usual size at start-up, and a frame's commit.
#include "desktop/SqlitePreferenceStore.h"
#include "support/Scratch.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace {

/// About as many keys, and as large a file, as a save after some weeks of play.
platform::PreferenceChanges UsualSave(std::int64_t value) {
    platform::PreferenceChanges changes;
    for (int key = 0; key < 600; ++key) changes[fmt::format("Skill_Card_{}_Level", key)] = value + key;
    return changes;
}

void OpenTheStore(benchmark::State& state) {
    support::ScratchFolder profile;
    desktop::SqlitePreferenceStore(profile.path).Commit(UsualSave(1));
    for (auto _ : state) benchmark::DoNotOptimize(desktop::SqlitePreferenceStore(profile.path).Load());
}
BENCHMARK(OpenTheStore)->Unit(benchmark::kMillisecond);

void CommitAFrame(benchmark::State& state) {
    support::ScratchFolder profile;
    desktop::SqlitePreferenceStore store(profile.path);
    store.Commit(UsualSave(1));
    std::int64_t coins = 0;
    for (auto _ : state) store.Commit({{"Coins", fmt::format("{}", ++coins)}, {"Skill_Card_7_Level", coins}});
}
BENCHMARK(CommitAFrame)->Unit(benchmark::kMicrosecond);

} // namespace
