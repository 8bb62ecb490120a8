#include "engine/physics/TriangleGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine::detail {

namespace {
constexpr float kCell = 2;  // metres
constexpr int kMaxCellsPerSide = 1024;
// A triangle is filed in the cells its ground shadow covers, up to this many.
constexpr int kMaxCellsPerTriangle = 256;
constexpr int kMaxCellsPerRay = 64;
constexpr float kLargeCell = 32;  // metres
constexpr int kMaxLargeCellsPerSide = 64;
// Points this little outside an edge (relative to the triangle's size) still hit, so that a ray down a
// shared edge of two triangles never slips between them.
constexpr float kEdgeSlack = 1e-4f;

// How far outside its ground shadow a hit on the triangle may still be counted: more than the edge slack
// lets a hit stray (a share of the triangle's size), and more than rounding moves a coordinate across a
// cell border.
float FilingMargin(const btVector3* c) {
    float extent = 0, reach = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const float lo = std::min({c[0][axis], c[1][axis], c[2][axis]});
        const float hi = std::max({c[0][axis], c[1][axis], c[2][axis]});
        extent = std::max(extent, hi - lo);
        reach = std::max({reach, std::fabs(lo), std::fabs(hi)});
    }
    return 1e-2f + 4 * kEdgeSlack * extent + 1e-5f * reach;
}

// The x extent of the triangle's ground shadow within the strip z0..z1 (lo > hi when it misses the strip):
// its corners in the strip and where its edges cross the strip's borders.
void ShadowRow(const btVector3* c, float z0, float z1, float& lo, float& hi) {
    lo = std::numeric_limits<float>::infinity(), hi = -lo;
    for (int k = 0; k < 3; ++k) {
        const btVector3 &a = c[k], &b = c[(k + 1) % 3];
        if (a.z() >= z0 && a.z() <= z1) lo = std::min(lo, a.x()), hi = std::max(hi, a.x());
        for (float border : {z0, z1})
            if ((a.z() - border) * (b.z() - border) < 0) {
                const float x = a.x() + (b.x() - a.x()) * ((border - a.z()) / (b.z() - a.z()));
                lo = std::min(lo, x), hi = std::max(hi, x);
            }
    }
}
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
    // Each triangle goes in the cells its ground shadow (grown by its margin) covers, row by row, not every
    // cell of its ground rectangle: a long slanted triangle then leaves the cells beside it alone.
    std::vector<GroundCells::Span> spans(static_cast<size_t>(count));
    // Each filed triangle's cells, row by row from the first row of its span: rowStart[t] onwards.
    std::vector<std::pair<int, int>> rows;
    std::vector<size_t> rowStart(static_cast<size_t>(count), 0);
    for (int t = 0; t < count; ++t) {
        const btVector3* c = &corners[static_cast<size_t>(t) * 3];
        bool finite = true;
        for (int k = 0; k < 3; ++k)
            finite = finite && std::isfinite(c[k].x()) && std::isfinite(c[k].y()) && std::isfinite(c[k].z());
        if (!finite) {
            large_.push_back(t);
            continue;
        }
        const float m = FilingMargin(c);
        const GroundCells::Span s = cells_.SpanOf(
            std::min({c[0].x(), c[1].x(), c[2].x()}) - m, std::max({c[0].x(), c[1].x(), c[2].x()}) + m,
            std::min({c[0].z(), c[1].z(), c[2].z()}) - m, std::max({c[0].z(), c[1].z(), c[2].z()}) + m);
        const size_t first = rows.size();
        int covered = 0;
        for (int z = s.z0; z <= s.z1 && covered <= kMaxCellsPerTriangle; ++z) {
            float z0, z1, lo, hi;
            cells_.RowBounds(z, 1, z0, z1);
            ShadowRow(c, z0 - m, z1 + m, lo, hi);
            GroundCells::Span cellsOfRow;  // none
            if (lo <= hi) cellsOfRow = cells_.SpanOf(lo - m, hi + m, 0, 0);
            rows.emplace_back(cellsOfRow.x0, cellsOfRow.x1);
            covered += std::max(0, cellsOfRow.x1 - cellsOfRow.x0 + 1);
        }
        if (covered > kMaxCellsPerTriangle) {
            rows.resize(first);
            large_.push_back(t);
        } else {
            spans[static_cast<size_t>(t)] = s;
            rowStart[static_cast<size_t>(t)] = first;
        }
    }
    cells_.File(spans, [&](int t, int z) {
        return rows[rowStart[static_cast<size_t>(t)] +
                    static_cast<size_t>(z - spans[static_cast<size_t>(t)].z0)];
    });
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
    // The lowest fraction wins, and of equal ones the first triangle: the answer does not hang on the order
    // the cells give them in (a triangle in several cells may even come twice).
    int best = -1;
    auto test = [&](int t) {
        const Bounds& b = bounds_[static_cast<size_t>(t)];
        if (b.maxX < loX || b.minX > hiX || b.maxZ < loZ || b.minZ > hiZ) return;
        const Triangle& tri = triangles_[static_cast<size_t>(t)];
        const btVector3* c = tri.corner;
        const btVector3& n = tri.normal;
        const float da = n.dot(from - c[0]), db = n.dot(to - c[0]);
        if (!(da * db < 0)) return;  // both ends on one side, or in the plane
        const float f = da / (da - db);
        if (!(f < fraction || (f == fraction && t < best))) return;
        const btVector3 p = from.lerp(to, f);
        for (int k = 0; k < 3; ++k)
            if ((c[k] - p).cross(c[(k + 1) % 3] - p).dot(n) < tri.slack) return;
        fraction = f;
        normal = da > 0 ? tri.unit : -tri.unit;
        best = t;
    };
    if (!large_.empty()) {
        const GroundCells::Span coarse =
            largeCells_.empty() ? GroundCells::Span{} : largeCells_.SpanOf(loX, hiX, loZ, hiZ);
        if (coarse.count() == 1)
            largeCells_.Visit(coarse, test);
        else
            for (int t : large_) test(t);
    }
    if (!cells_.empty()) cells_.VisitEach(fine, test);
    return best >= 0 ? Outcome::Hit : Outcome::Miss;
}

}  // namespace engine::detail
