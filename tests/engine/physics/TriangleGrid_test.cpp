// Short rays against a resting mesh's own triangle grid find what Bullet's walk of the mesh's tree finds.
#include "engine/physics/TriangleGrid.h"

#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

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
                ASSERT_TRUE(grid.Covers(from, to)) << c.name;
                float fg = 1, fb = 1;
                btVector3 ng, nb;
                const bool g = grid.Cast(from, to, fg, ng);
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
    };
    for (const Case& c : cases) {
        float fraction = c.limit;
        btVector3 normal;
        ASSERT_EQ(grid.Cast(c.from, c.to, fraction, normal), c.hit) << c.name;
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
                ASSERT_TRUE(grid.Covers(from, to));
                float fg = 1, fb = 1;
                btVector3 ng, nb;
                const bool g = grid.Cast(from, to, fg, ng);
                ASSERT_EQ(g, bullet.Cast(from, to, fb, nb)) << x << ", " << z;
                if (!g) continue;
                ++hits;
                EXPECT_NEAR(fg, fb, 1e-4f) << x << ", " << z;
                EXPECT_GT(ng.dot(nb), 0.9999f) << x << ", " << z;
            }
        }
    EXPECT_GT(hits, 300);
}
