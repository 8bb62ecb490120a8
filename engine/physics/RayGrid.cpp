/*
 * Splits the entries between ground cells, by the x and z range of their bounds, and a list of
 * large ones that Visit hands to every ray. Each Build replaces the earlier contents, and both
 * groups hold indices into entries_.
 */
#include "engine/physics/RayGrid.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

namespace {
constexpr float kMinCell = 8;  // metres
constexpr int kMaxCellsPerSide = 256;
constexpr int kMaxCellsPerEntry = 1024;  // larger bodies are visited by every ray
}  // namespace

void RayGrid::Build(std::vector<Entry> entries) {
    entries_ = std::move(entries);
    large_.clear();
    cells_.Clear();
    float minX = 1e30f, maxX = -1e30f, minZ = 1e30f, maxZ = -1e30f;
    std::vector<int> filed;
    for (size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        // One infinite bound would stretch the cell layout over everything, so such an entry
        // counts as large and stays out of the extents.
        if (!std::isfinite(e.lo.x()) || !std::isfinite(e.lo.z()) || !std::isfinite(e.hi.x()) ||
            !std::isfinite(e.hi.z())) {
            large_.push_back(static_cast<int>(i));
            continue;
        }
        filed.push_back(static_cast<int>(i));
        minX = std::min(minX, e.lo.x()), maxX = std::max(maxX, e.hi.x());
        minZ = std::min(minZ, e.lo.z()), maxZ = std::max(maxZ, e.hi.z());
    }
    if (filed.empty()) return;
    cells_.Lay(minX, maxX, minZ, maxZ, kMinCell, kMaxCellsPerSide);
    std::vector<GroundCells::Span> spans(entries_.size());
    for (int i : filed) {
        const Entry& e = entries_[i];
        const GroundCells::Span s = cells_.SpanOf(e.lo.x(), e.hi.x(), e.lo.z(), e.hi.z());
        // A span of 32 by 32 cells is 1024 and is still filed; 33 by 33 is 1089 and goes to the
        // large list.
        if (s.count() > kMaxCellsPerEntry)
            large_.push_back(i);
        else
            spans[static_cast<size_t>(i)] = s;
    }
    cells_.File(spans);
}

}  // namespace engine::detail
