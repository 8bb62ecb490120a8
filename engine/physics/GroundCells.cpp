/*
 * Sizes the grid or empties it; Lay drops what was filed, so File must follow before any query.
 */
#include "engine/physics/GroundCells.h"

#include <algorithm>

namespace engine::detail {

void GroundCells::Lay(float minX, float maxX, float minZ, float maxZ, float minCell, int maxPerSide) {
    minX_ = minX;
    minZ_ = minZ;
    // For 100 by 40 m, minCell 2 and maxPerSide 32, cells are 3.125 m: 32 along x (33 before the
    // cap) and 13 along z.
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

}  // namespace engine::detail
