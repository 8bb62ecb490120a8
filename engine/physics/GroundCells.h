#pragma once
// Engine side: a grid of ground-plane cells over a set of items (resting bodies, a mesh's triangles), each
// item filed in the cells its rectangle covers, so that a query visits only the items near it, each once.

#include <algorithm>
#include <cstdint>
#include <utility>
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
    // The cells a ground rectangle covers, clamped to the grid. Inline: every ray asks.
    Span SpanOf(float minX, float maxX, float minZ, float maxZ) const {
        return {Clamped((minX - minX_) / cell_, nx_), Clamped((maxX - minX_) / cell_, nx_),
                Clamped((minZ - minZ_) / cell_, nz_), Clamped((maxZ - minZ_) / cell_, nz_)};
    }
    // Files item i in the cells of spans[i], in item order within each cell.
    void File(const std::vector<Span>& spans) {
        File(spans, [&](int i, int) {
            return std::pair<int, int>(spans[static_cast<size_t>(i)].x0, spans[static_cast<size_t>(i)].x1);
        });
    }
    // Files item i, in each row z of spans[i], in the cells x0..x1 that row(i, z) gives (none when x1 < x0).
    // Items filed so, in cells that need not make up a rectangle, are walked by VisitEach only.
    template <class Row>
    void File(const std::vector<Span>& spans, Row&& row);
    // The ground extent of row z of cells; the first and last rows reach `beyond` metres further out, as
    // the coordinates past the grid fall in them.
    void RowBounds(int z, float beyond, float& z0, float& z1) const {
        z0 = minZ_ + static_cast<float>(z) * cell_ - (z == 0 ? beyond : 0);
        z1 = minZ_ + static_cast<float>(z + 1) * cell_ + (z == nz_ - 1 ? beyond : 0);
    }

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

    // Calls f(item) on every item filed in the span's cells, cell by cell (rows of x within z): an item
    // filed in several of them comes once for each. The grid must not be empty.
    template <class F>
    void VisitEach(const Span& s, F&& f) const {
        for (int z = s.z0; z <= s.z1; ++z)
            for (int x = s.x0; x <= s.x1; ++x) {
                const size_t cell = static_cast<size_t>(z * nx_ + x);
                for (int k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k)
                    f(cellItems_[static_cast<size_t>(k)]);
            }
    }

private:
    // The whole cells below v, clamped to 0..n-1: below the grid (and not a number) is its first cell,
    // beyond it (however far) its last. Comparisons and a truncation instead of a floor call.
    static int Clamped(float v, int n) {
        if (!(v >= 1)) return 0;
        if (v >= static_cast<float>(n - 1)) return n - 1;
        return static_cast<int>(v);
    }

    std::vector<int> cellStart_, cellItems_;  // cell c holds cellItems_[cellStart_[c] .. cellStart_[c + 1])
    struct Corner {
        int x, z;
    };
    std::vector<Corner> corners_;  // each item's first cell
    float minX_ = 0, minZ_ = 0, cell_ = 1;
    int nx_ = 0, nz_ = 0;
};

template <class Row>
void GroundCells::File(const std::vector<Span>& spans, Row&& row) {
    corners_.clear();
    corners_.reserve(spans.size());
    for (const Span& s : spans) corners_.push_back({s.x0, s.z0});
    std::vector<int> counts(static_cast<size_t>(nx_ * nz_) + 1, 0);
    for (size_t i = 0; i < spans.size(); ++i) {
        const Span& s = spans[i];
        for (int z = s.z0; z <= s.z1; ++z) {
            const auto [x0, x1] = row(static_cast<int>(i), z);
            for (int x = x0; x <= x1; ++x) ++counts[static_cast<size_t>(z * nx_ + x) + 1];
        }
    }
    for (size_t c = 1; c < counts.size(); ++c) counts[c] += counts[c - 1];
    cellStart_ = counts;
    cellItems_.resize(static_cast<size_t>(counts.back()));
    for (size_t i = 0; i < spans.size(); ++i) {
        const Span& s = spans[i];
        for (int z = s.z0; z <= s.z1; ++z) {
            const auto [x0, x1] = row(static_cast<int>(i), z);
            for (int x = x0; x <= x1; ++x)
                cellItems_[static_cast<size_t>(counts[static_cast<size_t>(z * nx_ + x)]++)] =
                    static_cast<int>(i);
        }
    }
}

}  // namespace engine::detail
