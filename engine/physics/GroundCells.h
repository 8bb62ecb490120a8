#pragma once
// Engine side: a grid of ground-plane cells over a set of items (resting bodies, a mesh's triangles), each
// item filed in the cells its rectangle covers, so that a query visits only the items near it, each once.

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine::detail {

class GroundCells {
public:
    // A rectangle of cells, both ends included; the default one holds no cell.
    struct Span {
        int x0 = 0, x1 = -1, z0 = 0, z1 = -1;
        int count() const { return (x1 - x0 + 1) * (z1 - z0 + 1); }
    };

    // Cells of at least `minCell` metres, at most `maxPerSide` a side, over the given ground rectangle.
    void Lay(float minX, float maxX, float minZ, float maxZ, float minCell, int maxPerSide);
    // No cells: nothing is filed and queries find nothing.
    void Clear();
    bool empty() const { return nx_ == 0; }
    // The cells a ground rectangle covers, clamped to the grid.
    Span SpanOf(float minX, float maxX, float minZ, float maxZ) const;
    // Files item i in the cells of spans[i], in item order within each cell.
    void File(const std::vector<Span>& spans);

    // Calls f(item) on every item filed in the span's cells, each once, in the order the cells are walked
    // (rows of x within z), at the first cell of the span it is filed in. Changes nothing, so queries may
    // run on several threads at once. The grid must not be empty.
    template <class F>
    void Visit(const Span& s, F&& f) const {
        if (s.x0 == s.x1 && s.z0 == s.z1) {  // one cell (most short rays): nothing in it was met before
            const size_t cell = static_cast<size_t>(s.z0 * nx_ + s.x0);
            for (int k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k)
                f(cellItems_[static_cast<size_t>(k)]);
            return;
        }
        for (int z = s.z0; z <= s.z1; ++z)
            for (int x = s.x0; x <= s.x1; ++x) {
                const size_t cell = static_cast<size_t>(z * nx_ + x);
                for (int k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k) {
                    const int i = cellItems_[static_cast<size_t>(k)];
                    const Corner& c = corners_[static_cast<size_t>(i)];
                    if (x != std::max(c.x, s.x0) || z != std::max(c.z, s.z0)) continue;  // met it before
                    f(i);
                }
            }
    }

private:
    int CellX(float x) const;
    int CellZ(float z) const;

    std::vector<int> cellStart_, cellItems_;  // cell c holds cellItems_[cellStart_[c] .. cellStart_[c + 1])
    struct Corner {
        int x, z;
    };
    std::vector<Corner> corners_;  // each item's first cell
    float minX_ = 0, minZ_ = 0, cell_ = 1;
    int nx_ = 0, nz_ = 0;
};

}  // namespace engine::detail
