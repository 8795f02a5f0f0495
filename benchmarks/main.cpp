/*
 * Runs the registered benchmarks with the log set to warnings, and refuses arguments it does not
 * know.
 */
#include "desktop/Log.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    desktop::SetLogLevel(platform::LogLevel::Warning);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
