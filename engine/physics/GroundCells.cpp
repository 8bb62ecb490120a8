#include "engine/physics/GroundCells.h"

#include <algorithm>

namespace engine::detail {

namespace {
// The whole cells below v, clamped to 0..n-1: below the grid (and not a number) is its first cell, beyond
// it (however far) its last. Comparisons and a truncation instead of a floor call, as every ray asks.
int Clamped(float v, int n) {
    if (!(v >= 1)) return 0;
    if (v >= static_cast<float>(n - 1)) return n - 1;
    return static_cast<int>(v);
}
}  // namespace

int GroundCells::CellX(float x) const {
    return Clamped((x - minX_) / cell_, nx_);
}
int GroundCells::CellZ(float z) const {
    return Clamped((z - minZ_) / cell_, nz_);
}

void GroundCells::Lay(float minX, float maxX, float minZ, float maxZ, float minCell, int maxPerSide) {
    minX_ = minX;
    minZ_ = minZ;
    cell_ = std::max(minCell, std::max(maxX - minX, maxZ - minZ) / maxPerSide);
    nx_ = std::min(maxPerSide, static_cast<int>((maxX - minX) / cell_) + 1);
    nz_ = std::min(maxPerSide, static_cast<int>((maxZ - minZ) / cell_) + 1);
    cellStart_.clear();
    cellItems_.clear();
}

void GroundCells::Clear() {
    cellStart_.clear();
    cellItems_.clear();
    corners_.clear();
    nx_ = nz_ = 0;
}

GroundCells::Span GroundCells::SpanOf(float minX, float maxX, float minZ, float maxZ) const {
    return {CellX(minX), CellX(maxX), CellZ(minZ), CellZ(maxZ)};
}

void GroundCells::File(const std::vector<Span>& spans) {
    corners_.clear();
    corners_.reserve(spans.size());
    for (const Span& s : spans) corners_.push_back({s.x0, s.z0});
    std::vector<int> counts(static_cast<size_t>(nx_ * nz_) + 1, 0);
    for (const Span& s : spans)
        for (int z = s.z0; z <= s.z1; ++z)
            for (int x = s.x0; x <= s.x1; ++x) ++counts[static_cast<size_t>(z * nx_ + x) + 1];
    for (size_t c = 1; c < counts.size(); ++c) counts[c] += counts[c - 1];
    cellStart_ = counts;
    cellItems_.resize(static_cast<size_t>(counts.back()));
    for (size_t i = 0; i < spans.size(); ++i) {
        const Span& s = spans[i];
        for (int z = s.z0; z <= s.z1; ++z)
            for (int x = s.x0; x <= s.x1; ++x)
                cellItems_[static_cast<size_t>(counts[static_cast<size_t>(z * nx_ + x)]++)] =
                    static_cast<int>(i);
    }
}

}  // namespace engine::detail
