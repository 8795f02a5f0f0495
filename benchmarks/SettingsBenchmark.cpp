// What reading a player's settings.yaml costs as its keys grow: each key of a map is checked against the others
// once, which must stay linear, since a file of overrides may hold some thousands of them.
#include "engine/assets/Data.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace {

void ParseKeys(benchmark::State& state) {
    std::string yaml;
    for (std::int64_t key = 0; key < state.range(0); ++key) yaml += fmt::format("key{}: {}\n", key, key);
    for (auto _ : state) benchmark::DoNotOptimize(engine::Data::ParsePlain(yaml, "settings.yaml"));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(ParseKeys)->Arg(4'000)->Arg(32'000)->Complexity()->Unit(benchmark::kMillisecond);

} // namespace
