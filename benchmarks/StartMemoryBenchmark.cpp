// The memory that the game's start takes, from making the App through the loading screen to a second on the home page:
// how far the resident set rose at its highest, and what it holds once there. Alone, as
// `build/benchmarks --benchmark_filter=StartMemory`, the whole process's peak is that of `playtest` with `wait 1`.
#include "playtest/Player.h"
#include "support/Scratch.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <fstream>
#include <string>

namespace {

/// A line of /proc/self/status such as "VmHWM:  74512 kB", in MB.
double StatusMegabytes(const std::string& name) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (word != name + ":") continue;
        double kilobytes = 0;
        status >> kilobytes;
        return kilobytes / 1024;
    }
    return 0;
}

void StartMemory(benchmark::State& state) {
    for (auto _ : state) {
        std::ofstream("/proc/self/clear_refs") << "5"; // The highest mark starts again from the present.
        const double before = StatusMegabytes("VmRSS");
        {
            support::ScratchFolder profile;
            app::Options options;
            options.profile = profile.path;
            options.seed = 1;
            playtest::Player player(options);
            player.Start();
            player.Wait(1);
            state.counters["peak_MB"] = StatusMegabytes("VmHWM") - before;
            state.counters["held_MB"] = StatusMegabytes("VmRSS") - before;
        }
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        state.counters["process_peak_MB"] = double(usage.ru_maxrss) / 1024;
    }
}

// Once, since a second start in the same process would reuse what the first gave back.
BENCHMARK(StartMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
