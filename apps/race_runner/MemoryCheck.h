#pragma once
// The check that races in a row keep memory flat: the heap in use after each race, and whether the last
// race ends within a tolerance of what an earlier, warmed-up race on the same world left (a world's bundles
// stay loaded after its race, so only races on one world compare).
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class MemoryCheck {
public:
    static constexpr int kWarmUpRaces = 4;  // caches and pools have grown to their size by then
    static constexpr double kTolerance = 0.05;

    void Add(const std::string& world, size_t heapBytes) { samples_.push_back({world, heapBytes}); }
    // Empty when the heap stayed within the tolerance (or no two races can be compared); otherwise what grew.
    std::string Fault() const;
    // "heap after race 5 (city): 7.2 MB, after race 50: 7.3 MB (+1.2 %)", or what kept it from comparing.
    std::string Summary() const;

private:
    struct Sample {
        std::string world;
        size_t bytes;
    };
    // The first race after the warm-up on the last race's world, before the last race.
    std::optional<size_t> Baseline() const;
    double Growth(size_t baseline) const;
    std::vector<Sample> samples_;
};
