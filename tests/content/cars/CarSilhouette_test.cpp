// Every car of the default list has a body of its own: seen from the side and from the front, each stretched
// to one size, no two cars' finest bodies cover nearly the same cells; the parts a shape asks for (spoiler wing or
// lip, bonnet scoop, wheel arches, strip lamps) are in the finest body and the coarser levels drop them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "content/cars/CarListSource.h"
#include "content/cars/CarModelBuilder.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "tests/content/cars/DefaultCars.h"
#include "tests/support/TestSupport.h"

using namespace engine;

namespace {

using cars_test::DefaultCars;

// The cells of a grid that a mesh's triangles cover, seen along one axis: (u, v) = (z, y) from the side,
// (x, y) from the front, each stretched over the mesh's own extent, so that only the shape counts, not the
// size.
struct Outline {
    static constexpr int kU = 120, kV = 60;
    std::vector<bool> cells = std::vector<bool>(kU * kV, false);

    static Outline Of(const Mesh& m, bool side) {
        Outline o;
        auto at = [&](const Vector3& p) { return Vector2(side ? p.z : p.x, p.y); };
        Vector2 lo = at(m.vertices[0]), hi = lo;
        for (const Vector3& v : m.vertices) {
            lo = glm::min(lo, at(v));
            hi = glm::max(hi, at(v));
        }
        const Vector2 size = glm::max(hi - lo, Vector2(1e-3f, 1e-3f));
        auto grid = [&](const Vector3& p) { return (at(p) - lo) / size * Vector2(kU, kV); };
        for (int s = 0; s < m.subMeshCount(); ++s) {
            const std::vector<uint32_t> tris = m.GetTriangles(s);
            for (size_t i = 0; i + 2 < tris.size(); i += 3)
                o.Fill(grid(m.vertices[tris[i]]), grid(m.vertices[tris[i + 1]]), grid(m.vertices[tris[i + 2]]));
        }
        return o;
    }
    void Fill(Vector2 a, Vector2 b, Vector2 c) {
        const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
        if (std::abs(area) < 1e-9f) return;
        for (int v = 0; v < kV; ++v)
            for (int u = 0; u < kU; ++u) {
                const Vector2 p{u + 0.5f, v + 0.5f};
                const float w0 = ((b.x - p.x) * (c.y - p.y) - (c.x - p.x) * (b.y - p.y)) / area;
                const float w1 = ((c.x - p.x) * (a.y - p.y) - (a.x - p.x) * (c.y - p.y)) / area;
                if (w0 >= 0 && w1 >= 0 && w0 + w1 <= 1) cells[v * kU + u] = true;
            }
    }
    // Cells covered by one outline and not the other, as a share of the cells either covers.
    float Difference(const Outline& o) const {
        int either = 0, one = 0;
        for (size_t i = 0; i < cells.size(); ++i) {
            either += cells[i] || o.cells[i];
            one += cells[i] != o.cells[i];
        }
        return either ? static_cast<float>(one) / either : 0;
    }
};

class CarSilhouetteTest : public testing_support::EngineTest {
protected:
    static const Mesh& Body(const CarModelAssets& car, int level) {
        const std::string name = "Body LOD" + std::to_string(level);
        for (const auto& m : car.meshes)
            if (m->name().size() >= name.size() && m->name().compare(m->name().size() - name.size(), name.size(), name) == 0)
                return *m;
        ADD_FAILURE() << "no " << name;
        return *car.meshes.front();
    }
    // Triangles of one slot of a body level.
    static size_t Triangles(const CarModelAssets& car, int level, const std::string& slot) {
        const auto& slots = CarModelBuilder::BodySlots();
        const int s = static_cast<int>(std::find(slots.begin(), slots.end(), slot) - slots.begin());
        const Mesh& m = Body(car, level);
        return s < m.subMeshCount() ? m.GetTriangles(s).size() / 3 : 0;
    }
};

TEST_F(CarSilhouetteTest, NoTwoCarsOfTheListShareTheirOutline) {
    const std::vector<CarListEntry> cars = DefaultCars();
    ASSERT_GE(cars.size(), 10u);
    std::vector<Outline> sides, fronts;
    for (const CarListEntry& car : cars) {
        CarModelAssets model = CarModelBuilder::Build(car.name, car.shape);
        sides.push_back(Outline::Of(Body(model, 0), true));
        fronts.push_back(Outline::Of(Body(model, 0), false));
    }
    for (size_t a = 0; a < cars.size(); ++a)
        for (size_t b = a + 1; b < cars.size(); ++b) {
            const float side = sides[a].Difference(sides[b]), front = fronts[a].Difference(fronts[b]);
            // A tenth of the side, or side and front together, tells them apart.
            EXPECT_GT(std::max(side, 0.5f * (side + front)), 0.1f)
                << cars[a].name << " and " << cars[b].name << ": side " << side << ", front " << front;
        }
}

TEST_F(CarSilhouetteTest, ThePartsAShapeAsksForAreInTheFinestBodyAndCoarserLevelsDropThem) {
    struct Case {
        const char* what;
        CarShape shape;
        const char* slot;
        // Triangles more than a plain shape's at levels 0, 1 and 2.
        bool more0, more1, more2;
    };
    CarShape plain;
    plain.arches = 0;
    CarShape wing = plain, lip = plain, scoop = plain, strip = plain, arches = plain;
    wing.spoiler = true;
    lip.spoiler = true;
    lip.wing = 0;
    scoop.scoop = true;
    strip.lights = "strip";
    arches.arches = 0.08f;
    const Case cases[] = {{"wing", wing, "Car - Details", true, false, false},
                          {"lip", lip, "Car - Details", true, false, false},
                          {"scoop", scoop, "Car - Details", true, true, false},
                          {"arches", arches, "Car - Main - 1", true, true, true}};
    const CarModelAssets base = CarModelBuilder::Build("plain", plain);
    for (const Case& c : cases) {
        const CarModelAssets car = CarModelBuilder::Build(c.what, c.shape);
        const bool more[3] = {c.more0, c.more1, c.more2};
        for (int level = 0; level < 3; ++level)
            EXPECT_EQ(Triangles(car, level, c.slot) > Triangles(base, level, c.slot), more[level])
                << c.what << " at level " << level;
    }
    // Strip lamps are one bar across each end instead of a pair.
    const CarModelAssets car = CarModelBuilder::Build("strip", strip);
    EXPECT_EQ(Triangles(car, 0, "Car - Lights - Front"), 12u);
    EXPECT_EQ(Triangles(base, 0, "Car - Lights - Front"), 24u);
    for (int level = 3; level < 5; ++level) EXPECT_EQ(Triangles(car, level, "Car - Lights - Front"), 0u);
}

TEST_F(CarSilhouetteTest, EveryBodyIsClosedFacingOutwardsAndStandsOverTheGround) {
    for (const CarListEntry& car : DefaultCars()) {
        const CarModelAssets model = CarModelBuilder::Build(car.name, car.shape);
        // At level 3 the lower body is the paint slot and the cabin the glass slot, each one convex solid:
        // every face of theirs looks away from its middle, as its normal says.
        const Mesh& m = Body(model, 3);
        Vector3 lo = m.vertices[0], hi = m.vertices[0];
        for (int slot = 0; slot < 2; ++slot) {
            const std::vector<uint32_t> tris = m.GetTriangles(slot);
            ASSERT_FALSE(tris.empty()) << car.name << " slot " << slot;
            Vector3 centre{0, 0, 0};
            for (uint32_t i : tris) centre += m.vertices[i];
            centre /= static_cast<float>(tris.size());
            int inward = 0, disagreeing = 0;
            for (size_t i = 0; i + 2 < tris.size(); i += 3) {
                const Vector3 a = m.vertices[tris[i]], b = m.vertices[tris[i + 1]], c = m.vertices[tris[i + 2]];
                const Vector3 n = glm::cross(b - a, c - a);
                inward += glm::dot(n, (a + b + c) / 3.0f - centre) <= 0;
                disagreeing += glm::dot(n, m.normals[tris[i]]) <= 0;
                for (const Vector3& v : {a, b, c}) {
                    lo = glm::min(lo, v);
                    hi = glm::max(hi, v);
                }
            }
            EXPECT_EQ(inward, 0) << car.name << " slot " << slot;
            EXPECT_EQ(disagreeing, 0) << car.name << " slot " << slot;
        }
        EXPECT_NEAR(hi.y - lo.y, car.shape.height, 1e-3) << car.name;
        EXPECT_NEAR(hi.z - lo.z, car.shape.length, 1e-3) << car.name;
        EXPECT_NEAR(lo.y, car.shape.wheelRadius * car.shape.clearance, 1e-3) << car.name << " clears the ground";
    }
}

}  // namespace
