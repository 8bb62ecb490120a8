/*
 * Compares the heap after the last race with an earlier race on the same world; Fault and Summary
 * both build on Baseline and Growth.
 */
#include "apps/race_runner/MemoryCheck.h"

#include <cstdio>

// Indexes count from 0, so the search starts at the fifth race. With too few samples, or none, the
// loop body never runs and `back` is not called.
std::optional<size_t> MemoryCheck::Baseline() const {
    for (size_t i = kWarmUpRaces; i + 1 < samples_.size(); ++i)
        if (samples_[i].world == samples_.back().world) return i;
    return std::nullopt;
}

double MemoryCheck::Growth(size_t baseline) const {
    const double base = static_cast<double>(samples_[baseline].bytes);
    // From 100 to 104 bytes gives 0.04; a zero baseline counts as no growth.
    return base > 0 ? (static_cast<double>(samples_.back().bytes) - base) / base : 0;
}

std::string MemoryCheck::Summary() const {
    const std::optional<size_t> base = Baseline();
    if (!base) return "memory: no two races on one world after the warm-up to compare";
    char text[200];
    std::snprintf(text, sizeof text, "heap after race %zu (%s): %.2f MB, after race %zu: %.2f MB (%+.1f %%)",
                  *base + 1, samples_[*base].world.c_str(), samples_[*base].bytes / 1e6, samples_.size(),
                  samples_.back().bytes / 1e6, Growth(*base) * 100);
    return text;
}

std::string MemoryCheck::Fault() const {
    const std::optional<size_t> base = Baseline();
    if (!base || Growth(*base) <= kTolerance) return "";
    return "memory grows from race to race: " + Summary();
}
