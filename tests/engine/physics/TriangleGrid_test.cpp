// Short rays against a resting mesh's own triangle grid find what Bullet's walk of the mesh's tree finds.
#include "engine/physics/TriangleGrid.h"

#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using engine::detail::TriangleGrid;

// A bumpy patch of ground: n by n quads of `step` metres, each split along its diagonal, with a wall of
// two triangles standing across one side.
struct Terrain {
    std::vector<btScalar> vertices;
    std::vector<int> triangles;
    static constexpr int n = 24;
    static constexpr float step = 1.5f;
    static float Height(int i, int j) { return 0.6f * std::sin(0.7f * i) * std::cos(0.5f * j) + 0.05f * i; }
    Terrain() {
        for (int j = 0; j <= n; ++j)
            for (int i = 0; i <= n; ++i) vertices.insert(vertices.end(), {i * step, Height(i, j), j * step});
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                const int a = j * (n + 1) + i, b = a + 1, c = a + n + 1, d = c + 1;
                triangles.insert(triangles.end(), {a, d, b, a, c, d});
            }
        const int w = static_cast<int>(vertices.size() / 3);
        vertices.insert(vertices.end(), {0, -2, 10, 36, -2, 10, 36, 6, 10, 0, 6, 10});
        triangles.insert(triangles.end(), {w, w + 1, w + 2, w, w + 2, w + 3});
    }
};

struct BulletMesh {
    std::unique_ptr<btTriangleIndexVertexArray> array;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
    btCollisionObject object;
    BulletMesh(Terrain& t, const btTransform& pose) {
        array = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(t.triangles.size() / 3), t.triangles.data(), 3 * sizeof(int),
            static_cast<int>(t.vertices.size() / 3), t.vertices.data(), 3 * sizeof(btScalar));
        shape = std::make_unique<btBvhTriangleMeshShape>(array.get(), true);
        object.setCollisionShape(shape.get());
        object.setWorldTransform(pose);
    }
    bool Cast(const btVector3& from, const btVector3& to, float& fraction, btVector3& normal) {
        btCollisionWorld::ClosestRayResultCallback cb(from, to);
        btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                        btTransform(btQuaternion::getIdentity(), to), &object, shape.get(),
                                        object.getWorldTransform(), cb);
        if (!cb.hasHit()) return false;
        fraction = cb.m_closestHitFraction;
        normal = cb.m_hitNormalWorld.normalized();
        return true;
    }
};

// The grid's answer to a ray it must take (not too long for it).
bool GridCast(const TriangleGrid& grid, const btVector3& from, const btVector3& to, float& fraction,
              btVector3& normal) {
    const TriangleGrid::Outcome o = grid.Cast(from, to, fraction, normal);
    EXPECT_NE(o, TriangleGrid::Outcome::TooLong);
    return o == TriangleGrid::Outcome::Hit;
}

}  // namespace

TEST(TriangleGrid, ShortRaysFindWhatBulletsTreeFinds) {
    Terrain terrain;
    const btTransform pose(btQuaternion(btVector3(0, 1, 0), 0.5f), btVector3(-40, 3, 25));
    BulletMesh bullet(terrain, pose);
    TriangleGrid grid;
    grid.Build(terrain.vertices, terrain.triangles, pose);
    struct Case {
        const char* name;
        btVector3 start;  // above the ground point, in the mesh's frame
        btVector3 delta;  // the ray, in the mesh's frame
    };
    const std::vector<Case> cases = {
        {"straight down from above", {0, 1.0f, 0}, {0, -2.0f, 0}},
        {"slanted down", {0, 0.8f, 0}, {0.2f, -1.6f, 0.1f}},
        {"straight up from below", {0, -1.0f, 0}, {0, 2.0f, 0}},
        {"too short to reach", {0, 1.5f, 0}, {0, -0.5f, 0}},
    };
    int hits = 0;
    for (const Case& c : cases)
        for (int j = 0; j < Terrain::n; j += 3)
            for (int i = 0; i < Terrain::n; i += 2) {
                // Well inside one triangle of the quad: away from its edges and its diagonal.
                const float x = (i + 0.7f) * Terrain::step, z = (j + 0.25f) * Terrain::step;
                const float y = Terrain::Height(i, j);
                const btVector3 from = pose * (btVector3(x, y, z) + c.start);
                const btVector3 to = pose * (btVector3(x, y, z) + c.start + c.delta);
                float fg = 1, fb = 1;
                btVector3 ng, nb;
                const bool g = GridCast(grid, from, to, fg, ng);
                const bool b = bullet.Cast(from, to, fb, nb);
                ASSERT_EQ(g, b) << c.name << " at " << i << ", " << j;
                if (!g) continue;
                ++hits;
                EXPECT_NEAR(fg, fb, 1e-4f) << c.name << " at " << i << ", " << j;
                EXPECT_GT(ng.dot(nb), 0.9999f) << c.name << " at " << i << ", " << j;
            }
    EXPECT_GT(hits, 0);
}

TEST(TriangleGrid, WallsAreHitFromEitherSideAndOnlyNearerThanAskedCounts) {
    Terrain terrain;
    TriangleGrid grid;
    grid.Build(terrain.vertices, terrain.triangles, btTransform::getIdentity());
    struct Case {
        const char* name;
        btVector3 from, to;
        float limit;
        bool hit;
        float fraction;
        btVector3 normal;
    };
    const std::vector<Case> cases = {
        {"from the front", {5, 4, 9}, {5, 4, 11}, 1, true, 0.5f, {0, 0, -1}},
        {"from the back", {5, 4, 11}, {5, 4, 9}, 1, true, 0.5f, {0, 0, 1}},
        {"beyond a nearer hit", {5, 4, 9}, {5, 4, 11}, 0.4f, false, 0, {}},
        {"stopping short", {5, 4, 8}, {5, 4, 9.9f}, 1, false, 0, {}},
        {"past its top", {5, 7, 9}, {5, 7, 11}, 1, false, 0, {}},
        {"a long slanted feeler", {2, 4, -1}, {14, 4, 11}, 1, true, 11.0f / 12, {0, 0, -1}},
    };
    for (const Case& c : cases) {
        float fraction = c.limit;
        btVector3 normal;
        ASSERT_EQ(GridCast(grid, c.from, c.to, fraction, normal), c.hit) << c.name;
        if (!c.hit) continue;
        EXPECT_NEAR(fraction, c.fraction, 1e-5f) << c.name;
        EXPECT_NEAR(normal.dot(c.normal), 1, 1e-5f) << c.name;
    }
}

// Triangles too long to file finely (a straight stretch of road in two triangles, and a long ramp over it)
// are still found under every short ray, within one coarse cell or across the border of two.
TEST(TriangleGrid, LongTrianglesAreFoundUnderEveryRay) {
    Terrain strip;
    strip.vertices = {0, 0, 0, 300, 0, 0, 300, 6, 8, 0, 0, 8, 40, 2, 2, 260, 9, 2, 260, 9, 5, 40, 2, 5};
    strip.triangles = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
    const btTransform pose(btQuaternion(btVector3(0, 1, 0), 0.3f), btVector3(10, 0, -5));
    BulletMesh bullet(strip, pose);
    TriangleGrid grid;
    grid.Build(strip.vertices, strip.triangles, pose);
    int hits = 0;
    for (float x = 1.3f; x < 299; x += 2.9f)
        for (float z : {1.1f, 3.3f, 4.1f, 6.7f}) {
            for (const btVector3& delta : {btVector3(0, -25, 0), btVector3(1.5f, -25, 0.5f)}) {
                const btVector3 from = pose * btVector3(x, 12, z), to = from + delta;
                float fg = 1, fb = 1;
                btVector3 ng, nb;
                const bool g = GridCast(grid, from, to, fg, ng);
                ASSERT_EQ(g, bullet.Cast(from, to, fb, nb)) << x << ", " << z;
                if (!g) continue;
                ++hits;
                EXPECT_NEAR(fg, fb, 1e-4f) << x << ", " << z;
                EXPECT_GT(ng.dot(nb), 0.9999f) << x << ", " << z;
            }
        }
    EXPECT_GT(hits, 300);
}

namespace {

// Every triangle's corners in turn, placed by `pose`.
std::vector<btVector3> CornersOf(const Terrain& mesh, const btTransform& pose = btTransform::getIdentity()) {
    std::vector<btVector3> corners;
    for (int i : mesh.triangles) {
        const btScalar* v = &mesh.vertices[static_cast<size_t>(i) * 3];
        corners.push_back(pose * btVector3(v[0], v[1], v[2]));
    }
    return corners;
}

// Every triangle tested in turn, nothing filed: what the grid must find, to the last bit.
bool CastPlainly(const std::vector<btVector3>& corners, const btVector3& from, const btVector3& to,
                 float& fraction, btVector3& normal) {
    const float loX = std::min(from.x(), to.x()), hiX = std::max(from.x(), to.x());
    const float loZ = std::min(from.z(), to.z()), hiZ = std::max(from.z(), to.z());
    bool hit = false;
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
        const btVector3* c = &corners[i];
        if (std::max({c[0].x(), c[1].x(), c[2].x()}) < loX ||
            std::min({c[0].x(), c[1].x(), c[2].x()}) > hiX ||
            std::max({c[0].z(), c[1].z(), c[2].z()}) < loZ || std::min({c[0].z(), c[1].z(), c[2].z()}) > hiZ)
            continue;
        const btVector3 n = (c[1] - c[0]).cross(c[2] - c[0]);
        const float da = n.dot(from - c[0]), db = n.dot(to - c[0]);
        if (!(da * db < 0)) continue;
        const float f = da / (da - db);
        if (!(f < fraction)) continue;
        const btVector3 p = from.lerp(to, f);
        bool inside = true;
        for (int k = 0; k < 3; ++k)
            inside = inside && !((c[k] - p).cross(c[(k + 1) % 3] - p).dot(n) < -1e-4f * n.length2());
        if (!inside) continue;
        fraction = f;
        normal = (da > 0 ? n : -n).normalized();
        hit = true;
    }
    return hit;
}

// A ray that must hit: the grid's hit against testing every triangle in turn, to the last bit.
::testing::AssertionResult SameHitAsPlainly(const TriangleGrid& grid, const std::vector<btVector3>& corners,
                                            const btVector3& from, const btVector3& to) {
    float fg = 1, fp = 1;
    btVector3 ng(0, 0, 0), np(0, 0, 0);
    if (!CastPlainly(corners, from, to, fp, np)) return ::testing::AssertionFailure() << "no plain hit";
    if (!GridCast(grid, from, to, fg, ng)) return ::testing::AssertionFailure() << "no grid hit";
    if (fg != fp) return ::testing::AssertionFailure() << "fraction " << fg << " against " << fp;
    if (!(ng == np)) return ::testing::AssertionFailure() << "another normal";
    return ::testing::AssertionSuccess();
}

}  // namespace

// The ground with long triangles over it: rays within one cell, across the borders of two to four, and
// along a border find exactly the triangle, point and normal that testing every triangle finds; rays too
// long for the grid are turned away untouched.
TEST(TriangleGrid, FindsExactlyWhatTestingEveryTriangleFinds) {
    Terrain mesh;
    const int base = static_cast<int>(mesh.vertices.size() / 3);
    mesh.vertices.insert(mesh.vertices.end(), {-3, 0.4f, 2, 140, 1.2f, 3, 140, 1.9f, 9, -3, 0.8f, 12});
    mesh.triangles.insert(mesh.triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    const btTransform pose(btQuaternion(btVector3(0, 1, 0), 0.2f), btVector3(7, -1, 3));
    TriangleGrid grid;
    grid.Build(mesh.vertices, mesh.triangles, pose);
    const std::vector<btVector3> corners = CornersOf(mesh, pose);
    float minX = 1e30f, minZ = 1e30f;
    for (const btVector3& c : corners) minX = std::min(minX, c.x()), minZ = std::min(minZ, c.z());
    std::vector<float> xs, zs;
    for (float x = -4.1f; x < 45; x += 2.3f) xs.push_back(x);
    for (float z = -2.3f; z < 40; z += 2.9f) zs.push_back(z);
    for (int k = 0; k < 12; ++k)
        xs.push_back(minX + 4.0f * k), zs.push_back(minZ + 4.0f * k);  // cell borders
    struct Case {
        const char* name;
        float fromY;
        btVector3 delta;
        float limit;  // the nearest hit so far
    };
    const std::vector<Case> cases = {
        {"straight down", 2.5f, {0, -4, 0}, 1},
        {"down beyond a nearer hit", 2.5f, {0, -4, 0}, 0.3f},
        {"slanted over a few cells", 2.5f, {3.5f, -3, -2.5f}, 1},
        {"nearly level", 0.5f, {3.7f, -0.4f, 1.1f}, 1},
        {"up from below", -3, {-1.5f, 5, 1.5f}, 1},
    };
    int hits = 0;
    for (const Case& c : cases)
        for (float x : xs)
            for (float z : zs) {
                const btVector3 from = btVector3(x, c.fromY, z), to = from + c.delta;
                float fg = c.limit, fp = c.limit;
                btVector3 ng(0, 0, 0), np(0, 0, 0);
                const bool gridHit = GridCast(grid, from, to, fg, ng);
                ASSERT_EQ(gridHit, CastPlainly(corners, from, to, fp, np))
                    << c.name << " at " << x << ", " << z;
                if (!gridHit) continue;
                ++hits;
                ASSERT_EQ(fg, fp) << c.name << " at " << x << ", " << z;
                ASSERT_TRUE(ng == np) << c.name << " at " << x << ", " << z;
            }
    EXPECT_GT(hits, 1000);
    float f = 1;
    btVector3 n;
    EXPECT_EQ(grid.Cast({0, 1, 5}, {30, 1, 25}, f, n), TriangleGrid::Outcome::TooLong);
    EXPECT_EQ(grid.Cast({20, 1, 5}, {std::nanf(""), 1, 6}, f, n), TriangleGrid::Outcome::TooLong);
}

// Long thin strips crossing at every angle, at different heights and slopes, filed only in the cells their
// shadows cover: rays beside them, along their edges and through their crossings find exactly what testing
// every triangle finds.
TEST(TriangleGrid, SlantedStripsFindExactlyWhatTestingEveryTriangleFinds) {
    Terrain mesh;
    mesh.vertices.clear();
    mesh.triangles.clear();
    for (int k = 0; k < 12; ++k) {
        const float angle = 0.2618f * static_cast<float>(k) + 0.05f;
        const btVector3 along(std::cos(angle), 0, std::sin(angle)), across(-along.z(), 0, along.x());
        const btVector3 mid(30, 0.3f * static_cast<float>(k % 4), 30);
        const float tilt = 0.02f * static_cast<float>(k % 3);
        const int v = static_cast<int>(mesh.vertices.size() / 3);
        for (const btVector3& p : {mid - along * 35 - across * 0.8f, mid + along * 35 - across * 0.8f,
                                   mid + along * 35 + across * 0.8f, mid - along * 35 + across * 0.8f})
            mesh.vertices.insert(mesh.vertices.end(), {p.x(), p.y() + tilt * p.x(), p.z()});
        mesh.triangles.insert(mesh.triangles.end(), {v, v + 1, v + 2, v, v + 2, v + 3});
    }
    TriangleGrid grid;
    grid.Build(mesh.vertices, mesh.triangles, btTransform::getIdentity());
    const std::vector<btVector3> corners = CornersOf(mesh);
    struct Case {
        const char* name;
        btVector3 delta;
    };
    const std::vector<Case> cases = {
        {"straight down", {0, -8, 0}},
        {"slanted down", {0.9f, -8, -0.7f}},
        {"level, under a metre", {0.6f, 0, 0.5f}},
    };
    std::vector<btVector3> starts;
    for (float x = -6.3f; x < 66; x += 0.37f)
        for (float z = -6.1f; z < 66; z += 1.13f) starts.push_back({x, 4, z});
    int hits = 0;
    for (const Case& c : cases)
        for (const btVector3& start : starts) {
            const btVector3 from = c.delta.y() == 0 ? start - btVector3(0, 3.9f, 0) : start,
                            to = from + c.delta;
            float fg = 1, fp = 1;
            btVector3 ng(0, 0, 0), np(0, 0, 0);
            const bool gridHit = GridCast(grid, from, to, fg, ng);
            ASSERT_EQ(gridHit, CastPlainly(corners, from, to, fp, np))
                << c.name << " at " << from.x() << ", " << from.z();
            if (!gridHit) continue;
            ++hits;
            ASSERT_EQ(fg, fp) << c.name << " at " << from.x() << ", " << from.z();
            ASSERT_TRUE(ng == np) << c.name << " at " << from.x() << ", " << from.z();
        }
    EXPECT_GT(hits, 2000);
}

// Two strips side by side sharing an edge in the middle of a cell, the first one (rising) on the far side:
// a slanted ray meets the second strip's cell first, yet the hit on the shared edge, equal for both, goes to
// the first triangle, as testing every triangle in turn gives it.
TEST(TriangleGrid, EqualHitsGoToTheFirstTriangleWhicheverCellComesFirst) {
    Terrain mesh;
    mesh.vertices = {11, 0, 0, 15, 0.4f, 0, 15, 0.4f, 20, 11, 0, 20, 6, 0, 0, 11, 0, 0, 11, 0, 20, 6, 0, 20};
    mesh.triangles = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
    TriangleGrid grid;
    grid.Build(mesh.vertices, mesh.triangles, btTransform::getIdentity());
    const std::vector<btVector3> corners = CornersOf(mesh);
    for (float z = 2.5f; z < 18; z += 1.5f)
        EXPECT_TRUE(SameHitAsPlainly(grid, corners, {9, 1, z}, {13, -1, z})) << z;
}

// A ray a hair outside a triangle's edge, within its ground rectangle, still hits it (the edge slack that
// keeps rays from slipping between two triangles), also where that edge runs just past a cell border and the
// ray falls in the cell before it.
TEST(TriangleGrid, HitsJustOutsideAnEdgeAcrossACellBorderAreFound) {
    Terrain mesh;
    // The grid starts at x = 6 (the small triangle far off), so x = 10 is a cell border.
    mesh.vertices = {10.002f, 0, 0, 30, 0, 10, 9.99f, 0, 40, 6, 0, 50, 7, 0, 50, 6, 0, 51};
    mesh.triangles = {0, 2, 1, 3, 5, 4};
    TriangleGrid grid;
    grid.Build(mesh.vertices, mesh.triangles, btTransform::getIdentity());
    const std::vector<btVector3> corners = CornersOf(mesh);
    for (float z = 3; z <= 5; z += 0.25f)
        EXPECT_TRUE(SameHitAsPlainly(grid, corners, {9.9998f, 1, z}, {9.9998f, -1, z})) << z;
}
