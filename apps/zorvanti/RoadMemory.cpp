/*
 * Collects one memory sample per race and compares the last with the fifth. Summary reports both
 * heap and resident size, but Fault judges the resident size alone.
 */
#include "apps/zorvanti/RoadMemory.h"

#include <cstdio>

#include "apps/race_runner/ProcessMemory.h"

namespace {
double Mb(size_t bytes) { return static_cast<double>(bytes) / 1e6; }
// Converts before subtracting, because an unsigned difference would wrap when memory shrinks. A
// zero start gives 0 instead of a division by zero.
double Change(size_t from, size_t to) {
    return from > 0 ? (static_cast<double>(to) - static_cast<double>(from)) / static_cast<double>(from) : 0;
}
}  // namespace

std::string RoadMemory::Add(int race) {
    const Sample s{ProcessMemory::HeapInUse(), ProcessMemory::Resident()};
    Add(s);
    char text[160];
    std::snprintf(text, sizeof text, "memory after race %d: heap %.1f MB, resident %.1f MB", race, Mb(s.heap),
                  Mb(s.resident));
    return text;
}

// Needs at least five samples, so callers test Comparable first. Race 5 is at index 4.
double RoadMemory::Growth() const {
    return Change(samples_[kBaselineRace - 1].resident, samples_.back().resident);
}

std::string RoadMemory::Summary() const {
    if (!Comparable())
        return "memory: " + std::to_string(samples_.size()) + " races, more than " + std::to_string(kBaselineRace) +
               " needed to compare";
    const Sample& base = samples_[kBaselineRace - 1];
    const Sample& last = samples_.back();
    char text[240];
    std::snprintf(text, sizeof text,
                  "memory: resident after race %d: %.1f MB, after race %zu: %.1f MB (%+.1f %%); heap %.1f MB -> "
                  "%.1f MB (%+.1f %%)",
                  kBaselineRace, Mb(base.resident), samples_.size(), Mb(last.resident), Growth() * 100, Mb(base.heap),
                  Mb(last.heap), Change(base.heap, last.heap) * 100);
    return text;
}

std::string RoadMemory::Fault() const {
    // Growth of exactly the margin passes: from 400 MB, 420 MB gives 0.05 and no fault, while 430
    // MB gives 0.075 and a message.
    if (!Comparable() || Growth() <= kMargin) return "";
    return "the resident memory grew by more than 5 % from race to race: " + Summary();
}
