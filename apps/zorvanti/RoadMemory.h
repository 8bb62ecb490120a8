#pragma once
// The automatic road's memory check (--memory-check): the heap in use and the resident size after each race,
// printed, and whether the last race ends within a margin of what a warmed-up race left (the fifth: caches,
// pools and the worlds' bundles have grown to their size by then).

#include <cstddef>
#include <string>
#include <vector>

class RoadMemory {
public:
    static constexpr int kBaselineRace = 5;
    static constexpr double kMargin = 0.05;

    struct Sample {
        size_t heap = 0, resident = 0;
    };

    // The memory now, after race `race`; the line to print.
    std::string Add(int race);
    void Add(Sample sample) { samples_.push_back(sample); }
    size_t races() const { return samples_.size(); }
    // "resident after race 5: 412.3 MB, after race 50: 415.0 MB (+0.7 %); heap …", or why there is nothing to
    // compare (fewer races than the baseline and one more).
    std::string Summary() const;
    // Empty when the resident size after the last race is within the margin of the baseline's (or there is
    // nothing to compare); otherwise what grew.
    std::string Fault() const;

private:
    bool Comparable() const { return samples_.size() > static_cast<size_t>(kBaselineRace); }
    double Growth() const;
    std::vector<Sample> samples_;
};
