/*
 * Picks the device's memory tier and turns a measured frame rate into one of that tier's four
 * result presets. The static queries read the shared `instance`; without one the benchmark is off
 * and the tier index is 0.
 */
#include "race/race/Benchmark_Config.h"

#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Object, Benchmark_Config)

void Benchmark_Config::Fields(engine::FieldVisitor& v) {
    v("benchmarkEnabled", benchmarkEnabled);
    v("minFps_A", minFps_A);
    v("minFps_B", minFps_B);
    v("minFps_C", minFps_C);
    v("benchmarks", benchmarks);
}

bool Benchmark_Config::Return_DoBenchmark() {
    return instance && instance->benchmarkEnabled;
}

int Benchmark_Config::Return_BenchmarkIndex(const std::vector<RamBenchmark>& tiers, int memoryMegabytes) {
    // Scanning down from the last entry finds the largest size reached, provided the table
    // ascends: with sizes 2, 4 and 6 and 5000 MB, 6144 fails and 4096 passes, giving 1.
    for (int i = static_cast<int>(tiers.size()) - 1; i >= 1; --i)
        if (static_cast<long long>(memoryMegabytes) >= static_cast<long long>(tiers[i].ram) * 1024) return i;
    return 0;
}

int Benchmark_Config::Return_BenchmarkIndex() {
    if (!instance) return 0;
    return Return_BenchmarkIndex(instance->benchmarks, engine::Application::systemMemorySize());
}

RamBenchmark Benchmark_Config::Return_Benchmark() {
    if (!instance || instance->benchmarks.empty())
        throw std::out_of_range("Benchmark_Config has no memory tiers");
    return instance->benchmarks.at(Return_BenchmarkIndex());
}

RamBenchmark::BenchmarkQuality Benchmark_Config::Return_Result(const RamBenchmark& tier, float fps) const {
    // The top threshold is strict and the others inclusive: with the defaults, 50 and 30 both give
    // `result_B`, and 20 gives `result_C`.
    if (fps > minFps_A) return tier.result_A;
    if (fps >= minFps_B) return tier.result_B;
    if (fps >= minFps_C) return tier.result_C;
    return tier.result_D;
}
