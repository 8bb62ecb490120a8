#include "engine/physics/TriangleGrid.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

namespace {
constexpr float kCell = 4;  // metres
constexpr int kMaxCellsPerSide = 1024;
constexpr int kMaxCellsPerTriangle = 16;
constexpr int kMaxCellsPerRay = 4;
// Points this little outside an edge (relative to the triangle's size) still hit, so that a ray down a
// shared edge of two triangles never slips between them.
constexpr float kEdgeSlack = 1e-4f;
}  // namespace

int TriangleGrid::CellX(float x) const {
    return std::clamp(static_cast<int>(std::floor((x - minX_) / cell_)), 0, nx_ - 1);
}
int TriangleGrid::CellZ(float z) const {
    return std::clamp(static_cast<int>(std::floor((z - minZ_) / cell_)), 0, nz_ - 1);
}

void TriangleGrid::Build(const std::vector<btScalar>& vertices, const std::vector<int>& triangles,
                         const btTransform& pose) {
    built_ = true;
    triangles_.clear();
    std::vector<btVector3> corners;
    cellStart_.clear();
    cellItems_.clear();
    large_.clear();
    nx_ = nz_ = 0;
    const int nv = static_cast<int>(vertices.size() / 3);
    float maxX = -1e30f, maxZ = -1e30f;
    minX_ = minZ_ = 1e30f;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        bool ok = true;
        for (size_t k = 0; k < 3; ++k) ok = ok && triangles[i + k] >= 0 && triangles[i + k] < nv;
        if (!ok) continue;
        for (size_t k = 0; k < 3; ++k) {
            const btScalar* v = &vertices[static_cast<size_t>(triangles[i + k]) * 3];
            const btVector3 p = pose * btVector3(v[0], v[1], v[2]);
            corners.push_back(p);
            if (std::isfinite(p.x()) && std::isfinite(p.z())) {
                minX_ = std::min(minX_, p.x()), maxX = std::max(maxX, p.x());
                minZ_ = std::min(minZ_, p.z()), maxZ = std::max(maxZ, p.z());
            }
        }
    }
    const int count = static_cast<int>(corners.size() / 3);
    for (int t = 0; t < count; ++t) {
        const btVector3* c = &corners[static_cast<size_t>(t) * 3];
        triangles_.push_back({{c[0], c[1], c[2]},
                              (c[1] - c[0]).cross(c[2] - c[0]),
                              std::min({c[0].x(), c[1].x(), c[2].x()}),
                              std::max({c[0].x(), c[1].x(), c[2].x()}),
                              std::min({c[0].z(), c[1].z(), c[2].z()}),
                              std::max({c[0].z(), c[1].z(), c[2].z()})});
    }
    stamp_.assign(static_cast<size_t>(count), query_);
    if (count == 0 || maxX < minX_) {
        for (int t = 0; t < count; ++t) large_.push_back(t);
        return;
    }
    cell_ = std::max(kCell, std::max(maxX - minX_, maxZ - minZ_) / kMaxCellsPerSide);
    nx_ = std::min(kMaxCellsPerSide, static_cast<int>((maxX - minX_) / cell_) + 1);
    nz_ = std::min(kMaxCellsPerSide, static_cast<int>((maxZ - minZ_) / cell_) + 1);
    struct Span {
        int x0, x1, z0, z1;
    };
    std::vector<Span> spans(static_cast<size_t>(count));
    std::vector<int> counts(static_cast<size_t>(nx_ * nz_) + 1, 0);
    for (int t = 0; t < count; ++t) {
        const btVector3* c = &corners[static_cast<size_t>(t) * 3];
        bool finite = true;
        for (int k = 0; k < 3; ++k) finite = finite && std::isfinite(c[k].x()) && std::isfinite(c[k].z());
        Span s{0, -1, 0, -1};
        if (finite) {
            s = {CellX(std::min({c[0].x(), c[1].x(), c[2].x()})),
                 CellX(std::max({c[0].x(), c[1].x(), c[2].x()})),
                 CellZ(std::min({c[0].z(), c[1].z(), c[2].z()})),
                 CellZ(std::max({c[0].z(), c[1].z(), c[2].z()}))};
        }
        if (!finite || (s.x1 - s.x0 + 1) * (s.z1 - s.z0 + 1) > kMaxCellsPerTriangle) {
            large_.push_back(t);
            s = {0, -1, 0, -1};
        }
        spans[static_cast<size_t>(t)] = s;
        for (int z = s.z0; z <= s.z1; ++z)
            for (int x = s.x0; x <= s.x1; ++x) ++counts[static_cast<size_t>(z * nx_ + x) + 1];
    }
    for (size_t c = 1; c < counts.size(); ++c) counts[c] += counts[c - 1];
    cellStart_ = counts;
    cellItems_.resize(static_cast<size_t>(counts.back()));
    for (int t = 0; t < count; ++t) {
        const Span& s = spans[static_cast<size_t>(t)];
        for (int z = s.z0; z <= s.z1; ++z)
            for (int x = s.x0; x <= s.x1; ++x) cellItems_[static_cast<size_t>(counts[z * nx_ + x]++)] = t;
    }
}

bool TriangleGrid::Covers(const btVector3& from, const btVector3& to) const {
    if (nx_ == 0) return true;
    if (!std::isfinite(from.x()) || !std::isfinite(from.z()) || !std::isfinite(to.x()) ||
        !std::isfinite(to.z()))
        return false;
    const int x0 = CellX(std::min(from.x(), to.x())), x1 = CellX(std::max(from.x(), to.x()));
    const int z0 = CellZ(std::min(from.z(), to.z())), z1 = CellZ(std::max(from.z(), to.z()));
    return (x1 - x0 + 1) * (z1 - z0 + 1) <= kMaxCellsPerRay;
}

bool TriangleGrid::Cast(const btVector3& from, const btVector3& to, float& fraction, btVector3& normal) {
    if (++query_ == 0) {  // wrapped: no stamp may look like this query's
        std::fill(stamp_.begin(), stamp_.end(), 0u);
        query_ = 1;
    }
    bool hit = false;
    const btVector3 lo(std::min(from.x(), to.x()), 0, std::min(from.z(), to.z()));
    const btVector3 hi(std::max(from.x(), to.x()), 0, std::max(from.z(), to.z()));
    auto test = [&](int t) {
        if (stamp_[static_cast<size_t>(t)] == query_) return;
        stamp_[static_cast<size_t>(t)] = query_;
        const Triangle& tri = triangles_[static_cast<size_t>(t)];
        if (tri.maxX < lo.x() || tri.minX > hi.x() || tri.maxZ < lo.z() || tri.minZ > hi.z()) return;
        const btVector3* c = tri.corner;
        const btVector3& n = tri.normal;
        const float da = n.dot(from - c[0]), db = n.dot(to - c[0]);
        if (!(da * db < 0)) return;  // both ends on one side, or in the plane
        const float f = da / (da - db);
        if (!(f < fraction)) return;
        const btVector3 p = from.lerp(to, f);
        const float slack = -kEdgeSlack * n.length2();
        for (int k = 0; k < 3; ++k)
            if ((c[k] - p).cross(c[(k + 1) % 3] - p).dot(n) < slack) return;
        fraction = f;
        normal = (da > 0 ? n : -n).normalized();
        hit = true;
    };
    for (int t : large_) test(t);
    if (nx_ > 0) {
        const int x0 = CellX(std::min(from.x(), to.x())), x1 = CellX(std::max(from.x(), to.x()));
        const int z0 = CellZ(std::min(from.z(), to.z())), z1 = CellZ(std::max(from.z(), to.z()));
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) {
                const int cell = z * nx_ + x;
                for (int k = cellStart_[static_cast<size_t>(cell)];
                     k < cellStart_[static_cast<size_t>(cell) + 1]; ++k)
                    test(cellItems_[static_cast<size_t>(k)]);
            }
    }
    return hit;
}

}  // namespace engine::detail
