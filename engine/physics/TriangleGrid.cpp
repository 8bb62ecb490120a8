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

GroundCells::Span TriangleGrid::SpanOfRay(const btVector3& from, const btVector3& to) const {
    return cells_.SpanOf(std::min(from.x(), to.x()), std::max(from.x(), to.x()), std::min(from.z(), to.z()),
                         std::max(from.z(), to.z()));
}

void TriangleGrid::Build(const std::vector<btScalar>& vertices, const std::vector<int>& triangles,
                         const btTransform& pose) {
    built_ = true;
    triangles_.clear();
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
        triangles_.push_back({{c[0], c[1], c[2]},
                              (c[1] - c[0]).cross(c[2] - c[0]),
                              std::min({c[0].x(), c[1].x(), c[2].x()}),
                              std::max({c[0].x(), c[1].x(), c[2].x()}),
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
        const Triangle& tri = triangles_[static_cast<size_t>(t)];
        if (std::isfinite(tri.minX) && std::isfinite(tri.maxX) && std::isfinite(tri.minZ) &&
            std::isfinite(tri.maxZ))
            largeSpans[static_cast<size_t>(t)] = largeCells_.SpanOf(tri.minX, tri.maxX, tri.minZ, tri.maxZ);
    }
    largeCells_.File(largeSpans);
}

bool TriangleGrid::Covers(const btVector3& from, const btVector3& to) const {
    if (cells_.empty()) return true;
    if (!std::isfinite(from.x()) || !std::isfinite(from.z()) || !std::isfinite(to.x()) ||
        !std::isfinite(to.z()))
        return false;
    return SpanOfRay(from, to).count() <= kMaxCellsPerRay;
}

bool TriangleGrid::Cast(const btVector3& from, const btVector3& to, float& fraction, btVector3& normal) {
    bool hit = false;
    const btVector3 lo(std::min(from.x(), to.x()), 0, std::min(from.z(), to.z()));
    const btVector3 hi(std::max(from.x(), to.x()), 0, std::max(from.z(), to.z()));
    auto test = [&](int t) {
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
    if (!large_.empty()) {
        const GroundCells::Span coarse =
            largeCells_.empty() ? GroundCells::Span{}
                                : largeCells_.SpanOf(lo.x(), hi.x(), lo.z(), hi.z());
        if (coarse.count() == 1)
            largeCells_.Visit(coarse, test);
        else
            for (int t : large_) test(t);
    }
    if (!cells_.empty()) cells_.Visit(SpanOfRay(from, to), test);
    return hit;
}

}  // namespace engine::detail
