#pragma once
// Engine side: the resting bodies ray queries look at, filed by the ground-plane cells their bounds cover,
// so that a ray visits only the few bodies near it instead of walking every box of the track.

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine::detail {

struct PhysicsBody;

class RayGrid {
public:
    struct Entry {
        btVector3 lo, hi;
        PhysicsBody* body;
    };

    void Build(std::vector<Entry> entries);
    const std::vector<Entry>& entries() const { return entries_; }

    // Calls f on every entry whose cells the segment's ground rectangle touches, each once; `grow` widens
    // the rectangle. Bodies too large to file are always visited, first.
    template <class F>
    void Visit(const btVector3& from, const btVector3& to, float grow, F&& f) {
        for (int i : large_) f(entries_[i]);
        if (nx_ == 0) return;
        if (++query_ == 0) {  // wrapped: no stamp may look like this query's
            std::fill(stamp_.begin(), stamp_.end(), 0u);
            query_ = 1;
        }
        const int x0 = CellX(std::min(from.x(), to.x()) - grow),
                  x1 = CellX(std::max(from.x(), to.x()) + grow);
        const int z0 = CellZ(std::min(from.z(), to.z()) - grow),
                  z1 = CellZ(std::max(from.z(), to.z()) + grow);
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) {
                const int cell = z * nx_ + x;
                for (int k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k) {
                    const int i = cellItems_[k];
                    if (stamp_[i] == query_) continue;
                    stamp_[i] = query_;
                    f(entries_[i]);
                }
            }
    }

private:
    int CellX(float x) const;
    int CellZ(float z) const;

    std::vector<Entry> entries_;
    std::vector<int> large_;
    std::vector<int> cellStart_, cellItems_;  // cell c holds cellItems_[cellStart_[c] .. cellStart_[c + 1])
    std::vector<uint32_t> stamp_;             // the last query that visited each entry
    uint32_t query_ = 0;
    float minX_ = 0, minZ_ = 0, cell_ = 1;
    int nx_ = 0, nz_ = 0;
};

}  // namespace engine::detail
