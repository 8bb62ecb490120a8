#pragma once
// The frame-rate benchmark's configuration: whether it may run, the frame-rate thresholds and the memory
// tiers of devices.
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "race/race/RamBenchmark.h"

class Benchmark_Config : public engine::Object {
public:
    static inline engine::Handle<Benchmark_Config> instance;

    bool benchmarkEnabled = false;
    int32_t minFps_A = 50;
    int32_t minFps_B = 30;
    int32_t minFps_C = 20;
    std::vector<RamBenchmark> benchmarks;

    void Fields(engine::FieldVisitor& v);

    static bool Return_DoBenchmark();
    // The memory tier of this device: the highest entry from 1 up whose size it reaches, else 0.
    static int Return_BenchmarkIndex();
    static int Return_BenchmarkIndex(const std::vector<RamBenchmark>& tiers, int memoryMegabytes);
    // The tier of this device; fails (std::out_of_range) when the table is empty.
    static RamBenchmark Return_Benchmark();
    // The preset for a measured frame rate on `tier`.
    RamBenchmark::BenchmarkQuality Return_Result(const RamBenchmark& tier, float fps) const;
};
