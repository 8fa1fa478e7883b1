/*
 * Runs the registered benchmarks, unless the launch check, which comes first, ends the process.
 */
#include <benchmark/benchmark.h>

#include "Launch.h"

int main(int argc, char** argv) {
    Tessal::Launch::PlayIfAsked();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
