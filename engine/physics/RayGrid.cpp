#include "engine/physics/RayGrid.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

namespace {
constexpr float kMinCell = 8;  // metres
constexpr int kMaxCellsPerSide = 64;
constexpr int kMaxCellsPerEntry = 64;  // larger bodies (a whole road mesh) are visited by every ray
}  // namespace

int RayGrid::CellX(float x) const {
    return std::clamp(static_cast<int>(std::floor((x - minX_) / cell_)), 0, nx_ - 1);
}
int RayGrid::CellZ(float z) const {
    return std::clamp(static_cast<int>(std::floor((z - minZ_) / cell_)), 0, nz_ - 1);
}

void RayGrid::Build(std::vector<Entry> entries) {
    entries_ = std::move(entries);
    large_.clear();
    cellStart_.clear();
    cellItems_.clear();
    stamp_.assign(entries_.size(), query_);
    nx_ = nz_ = 0;
    float maxX = -1e30f, maxZ = -1e30f;
    minX_ = minZ_ = 1e30f;
    std::vector<int> filed;
    for (size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        if (!std::isfinite(e.lo.x()) || !std::isfinite(e.lo.z()) || !std::isfinite(e.hi.x()) ||
            !std::isfinite(e.hi.z())) {
            large_.push_back(static_cast<int>(i));
            continue;
        }
        filed.push_back(static_cast<int>(i));
        minX_ = std::min(minX_, e.lo.x()), maxX = std::max(maxX, e.hi.x());
        minZ_ = std::min(minZ_, e.lo.z()), maxZ = std::max(maxZ, e.hi.z());
    }
    if (filed.empty()) return;
    cell_ = std::max(kMinCell, std::max(maxX - minX_, maxZ - minZ_) / kMaxCellsPerSide);
    nx_ = std::min(kMaxCellsPerSide, static_cast<int>((maxX - minX_) / cell_) + 1);
    nz_ = std::min(kMaxCellsPerSide, static_cast<int>((maxZ - minZ_) / cell_) + 1);
    std::vector<int> counts(static_cast<size_t>(nx_ * nz_) + 1, 0);
    auto forCells = [&](const Entry& e, auto&& g) {
        for (int z = CellZ(e.lo.z()); z <= CellZ(e.hi.z()); ++z)
            for (int x = CellX(e.lo.x()); x <= CellX(e.hi.x()); ++x) g(z * nx_ + x);
    };
    std::vector<int> kept;
    for (int i : filed) {
        const Entry& e = entries_[i];
        const int cells = (CellX(e.hi.x()) - CellX(e.lo.x()) + 1) * (CellZ(e.hi.z()) - CellZ(e.lo.z()) + 1);
        if (cells > kMaxCellsPerEntry) {
            large_.push_back(i);
            continue;
        }
        kept.push_back(i);
        forCells(e, [&](int c) { ++counts[c + 1]; });
    }
    for (size_t c = 1; c < counts.size(); ++c) counts[c] += counts[c - 1];
    cellStart_ = counts;
    cellItems_.resize(static_cast<size_t>(counts.back()));
    for (int i : kept) forCells(entries_[i], [&](int c) { cellItems_[counts[c]++] = i; });
}

}  // namespace engine::detail
