#pragma once
// One memory tier of the frame-rate benchmark: the preset a device of that size starts with, whether it is
// measured, and the preset for each measured frame-rate band.
#include <cstdint>

#include "engine/core/Fields.h"

class RamBenchmark {
public:
    enum class BenchmarkQuality { VeryLow = 0, Low = 1, Medium = 2, High = 3, VeryHigh = 4, Ultra = 5 };

    int32_t ram = 0;  // gigabytes
    BenchmarkQuality defaultQuality = BenchmarkQuality::Medium;
    bool doBenchmark = false;
    BenchmarkQuality result_A = BenchmarkQuality::High;
    BenchmarkQuality result_B = BenchmarkQuality::Medium;
    BenchmarkQuality result_C = BenchmarkQuality::Low;
    BenchmarkQuality result_D = BenchmarkQuality::VeryLow;

    void Fields(engine::FieldVisitor& v) {
        v("ram", ram);
        v("defaultQuality", defaultQuality);
        v("doBenchmark", doBenchmark);
        v("result_A", result_A);
        v("result_B", result_B);
        v("result_C", result_C);
        v("result_D", result_D);
    }
};
