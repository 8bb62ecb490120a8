#include "engine/physics/TriangleGrid.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

namespace {
constexpr float kCell = 4;  // metres
constexpr int kMaxCellsPerSide = 1024;
constexpr int kMaxCellsPerTriangle = 16;
constexpr int kMaxCellsPerRay = 4;
constexpr float kLargeCell = 32;  // metres
constexpr int kMaxLargeCellsPerSide = 64;
// Points this little outside an edge (relative to the triangle's size) still hit, so that a ray down a
// shared edge of two triangles never slips between them.
constexpr float kEdgeSlack = 1e-4f;
}  // namespace

void TriangleGrid::Build(const std::vector<btScalar>& vertices, const std::vector<int>& triangles,
                         const btTransform& pose) {
    built_ = true;
    triangles_.clear();
    bounds_.clear();
    std::vector<btVector3> corners;
    large_.clear();
    cells_.Clear();
    largeCells_.Clear();
    const int nv = static_cast<int>(vertices.size() / 3);
    float minX = 1e30f, maxX = -1e30f, minZ = 1e30f, maxZ = -1e30f;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        bool ok = true;
        for (size_t k = 0; k < 3; ++k) ok = ok && triangles[i + k] >= 0 && triangles[i + k] < nv;
        if (!ok) continue;
        for (size_t k = 0; k < 3; ++k) {
            const btScalar* v = &vertices[static_cast<size_t>(triangles[i + k]) * 3];
            const btVector3 p = pose * btVector3(v[0], v[1], v[2]);
            corners.push_back(p);
            if (std::isfinite(p.x()) && std::isfinite(p.z())) {
                minX = std::min(minX, p.x()), maxX = std::max(maxX, p.x());
                minZ = std::min(minZ, p.z()), maxZ = std::max(maxZ, p.z());
            }
        }
    }
    const int count = static_cast<int>(corners.size() / 3);
    for (int t = 0; t < count; ++t) {
        const btVector3* c = &corners[static_cast<size_t>(t) * 3];
        const btVector3 n = (c[1] - c[0]).cross(c[2] - c[0]);
        triangles_.push_back({{c[0], c[1], c[2]},
                              n,
                              n.length2() > 0 ? n.normalized() : btVector3(0, 0, 0),
                              -kEdgeSlack * n.length2()});
        bounds_.push_back({std::min({c[0].x(), c[1].x(), c[2].x()}), std::max({c[0].x(), c[1].x(), c[2].x()}),
                           std::min({c[0].z(), c[1].z(), c[2].z()}),
                           std::max({c[0].z(), c[1].z(), c[2].z()})});
    }
    if (count == 0 || maxX < minX) {
        for (int t = 0; t < count; ++t) large_.push_back(t);
        return;
    }
    cells_.Lay(minX, maxX, minZ, maxZ, kCell, kMaxCellsPerSide);
    std::vector<GroundCells::Span> spans(static_cast<size_t>(count));
    for (int t = 0; t < count; ++t) {
        const btVector3* c = &corners[static_cast<size_t>(t) * 3];
        bool finite = true;
        for (int k = 0; k < 3; ++k) finite = finite && std::isfinite(c[k].x()) && std::isfinite(c[k].z());
        GroundCells::Span s;
        if (finite) {
            s = cells_.SpanOf(
                std::min({c[0].x(), c[1].x(), c[2].x()}), std::max({c[0].x(), c[1].x(), c[2].x()}),
                std::min({c[0].z(), c[1].z(), c[2].z()}), std::max({c[0].z(), c[1].z(), c[2].z()}));
        }
        if (!finite || s.count() > kMaxCellsPerTriangle)
            large_.push_back(t);
        else
            spans[static_cast<size_t>(t)] = s;
    }
    cells_.File(spans);
    // A triangle with a corner that is not finite is never hit; every other large one is filed coarsely.
    largeCells_.Lay(minX, maxX, minZ, maxZ, kLargeCell, kMaxLargeCellsPerSide);
    std::vector<GroundCells::Span> largeSpans(static_cast<size_t>(count));
    for (int t : large_) {
        const Bounds& b = bounds_[static_cast<size_t>(t)];
        if (std::isfinite(b.minX) && std::isfinite(b.maxX) && std::isfinite(b.minZ) && std::isfinite(b.maxZ))
            largeSpans[static_cast<size_t>(t)] = largeCells_.SpanOf(b.minX, b.maxX, b.minZ, b.maxZ);
    }
    largeCells_.File(largeSpans);
}

TriangleGrid::Outcome TriangleGrid::Cast(const btVector3& from, const btVector3& to, float& fraction,
                                         btVector3& normal) const {
    const float loX = std::min(from.x(), to.x()), hiX = std::max(from.x(), to.x());
    const float loZ = std::min(from.z(), to.z()), hiZ = std::max(from.z(), to.z());
    GroundCells::Span fine;
    if (!cells_.empty()) {
        if (!std::isfinite(from.x()) || !std::isfinite(from.z()) || !std::isfinite(to.x()) ||
            !std::isfinite(to.z()))
            return Outcome::TooLong;
        fine = cells_.SpanOf(loX, hiX, loZ, hiZ);
        if (fine.count() > kMaxCellsPerRay) return Outcome::TooLong;
    }
    bool hit = false;
    auto test = [&](int t) {
        const Bounds& b = bounds_[static_cast<size_t>(t)];
        if (b.maxX < loX || b.minX > hiX || b.maxZ < loZ || b.minZ > hiZ) return;
        const Triangle& tri = triangles_[static_cast<size_t>(t)];
        const btVector3* c = tri.corner;
        const btVector3& n = tri.normal;
        const float da = n.dot(from - c[0]), db = n.dot(to - c[0]);
        if (!(da * db < 0)) return;  // both ends on one side, or in the plane
        const float f = da / (da - db);
        if (!(f < fraction)) return;
        const btVector3 p = from.lerp(to, f);
        for (int k = 0; k < 3; ++k)
            if ((c[k] - p).cross(c[(k + 1) % 3] - p).dot(n) < tri.slack) return;
        fraction = f;
        normal = da > 0 ? tri.unit : -tri.unit;
        hit = true;
    };
    if (!large_.empty()) {
        const GroundCells::Span coarse =
            largeCells_.empty() ? GroundCells::Span{} : largeCells_.SpanOf(loX, hiX, loZ, hiZ);
        if (coarse.count() == 1)
            largeCells_.Visit(coarse, test);
        else
            for (int t : large_) test(t);
    }
    if (!cells_.empty()) cells_.Visit(fine, test);
    return hit ? Outcome::Hit : Outcome::Miss;
}

}  // namespace engine::detail
