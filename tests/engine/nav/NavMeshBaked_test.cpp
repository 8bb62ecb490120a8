// The baked navigation mesh: read back, it is the mesh that was cut (same tiles, polygons and routes), and
// damaged bytes give no mesh and a log line instead of reaching Detour.
#include <DetourNavMesh.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "tests/engine/nav/CityNavMesh.h"

namespace nav_test {
namespace {

using engine::NavMeshData;

// Every track's route from its first waypoint to points along it, as the drivers plan them.
std::vector<engine::NavMeshPath> Routes(const RaceGameplay_SceneReferences& refs) {
    std::vector<engine::NavMeshPath> routes;
    for (auto& track : refs.tracks) {
        const auto& wps = track->trackWaypointContainer->waypoints;
        for (size_t to = 3; to < wps.size(); to += wps.size() / 5) {
            const auto centre = [](const RCC_Waypoint& w) {
                return (w.leftPoint->position() + w.rightPoint->position()) * 0.5f;
            };
            engine::NavMeshPath& path = routes.emplace_back();
            EXPECT_TRUE(engine::NavMesh::CalculatePath(centre(*wps[to - 3]), centre(*wps[to]), path));
        }
    }
    return routes;
}

TEST_F(NavMeshTest, ABakedMeshReadBackIsTheMeshThatWasCut) {
    const std::string baked = CityMesh()->Bake();
    ASSERT_TRUE(NavMeshData::IsBaked(baked));
    auto read = NavMeshData::FromBaked(baked);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->tileCount(), CityMesh()->tileCount());
    EXPECT_EQ(read->polygonCount(), CityMesh()->polygonCount());
    EXPECT_EQ(read->boundsMin(), CityMesh()->boundsMin());
    EXPECT_EQ(read->boundsMax(), CityMesh()->boundsMax());
    EXPECT_EQ(read->settings().agentClimb, CityMesh()->settings().agentClimb);
    EXPECT_EQ(read->Bake(), baked) << "the bytes do not depend on the links Detour made";

    const auto cut = Routes(*refs);
    engine::NavMesh::RemoveAllNavMeshData();
    engine::NavMesh::AddNavMeshData(read.get());
    const auto again = Routes(*refs);
    ASSERT_EQ(again.size(), cut.size());
    ASSERT_GT(cut.size(), 10u);
    for (size_t i = 0; i < cut.size(); ++i) {
        EXPECT_EQ(again[i].polygons, cut[i].polygons) << "route " << i;
        EXPECT_EQ(again[i].corners, cut[i].corners) << "route " << i;
    }
}

// The first tile of a baked mesh, found by walking the layout the way the reader does.
struct Baked {
    std::string bytes;
    size_t firstTile = 0;  // offset of its data
    dtMeshHeader* header() { return reinterpret_cast<dtMeshHeader*>(bytes.data() + firstTile); }
    size_t tileSize() const {
        uint32_t size;
        std::memcpy(&size, bytes.data() + firstTile - 4, 4);
        return size;
    }
    template <typename T>
    T* At(size_t offsetInTile) {
        return reinterpret_cast<T*>(bytes.data() + firstTile + offsetInTile);
    }
};

Baked CityBaked() {
    Baked b{CityMesh()->Bake()};
    // tag, seven settings, seven grid values, six bounds, the tile count, the first tile's size
    b.firstTile = 8 + 7 * 4 + 7 * 4 + 6 * 4 + 4 + 4;
    return b;
}

size_t PolysAt(const dtMeshHeader& h) {
    return ((sizeof(dtMeshHeader) + 3) & ~size_t{3}) + ((12 * h.vertCount + 3) & ~size_t{3});
}

TEST(NavMeshBaked, DamagedBytesGiveNoMeshAndALogLine) {
    ASSERT_NE(CityMesh(), nullptr);
    struct Case {
        const char* what;
        const char* why;  // as the log line gives it
        std::function<void(Baked&)> damage;
    };
    const Case cases[] = {
        {"nothing", "not a baked mesh", [](Baked& b) { b.bytes.clear(); }},
        {"another format", "not a baked mesh", [](Baked& b) { b.bytes[7] = '9'; }},
        {"cut inside the grid", "cut short", [](Baked& b) { b.bytes.resize(40); }},
        {"cut inside a tile", "a tile cut short", [](Baked& b) { b.bytes.resize(b.firstTile + 100); }},
        {"a tile count past the grid", "its tile grid", [](Baked& b) { std::memset(b.bytes.data() + b.firstTile - 8, 0x7f, 4); }},
        {"a tile size past the end", "a tile cut short", [](Baked& b) { std::memset(b.bytes.data() + b.firstTile - 4, 0x7f, 4); }},
        {"bytes after the last tile", "bytes after its last tile", [](Baked& b) { b.bytes += "x"; }},
        {"a tile of another format", "a tile's format", [](Baked& b) { b.header()->version = 99; }},
        {"a vertex count larger than the tile", "a tile shorter than its counts say", [](Baked& b) { b.header()->vertCount = 60000; }},
        {"a negative polygon count", "a tile's counts", [](Baked& b) { b.header()->polyCount = -1; }},
        {"a polygon corner past the vertices", "a polygon's corner)",
         [](Baked& b) { b.At<dtPoly>(PolysAt(*b.header()))->verts[0] = 0xfffe; }},
        {"a polygon neighbour past the polygons", "a polygon's neighbour",
         [](Baked& b) { b.At<dtPoly>(PolysAt(*b.header()))->neis[0] = 0x7ffe; }},
        {"a polygon without a detail mesh", "a polygon without its detail mesh", [](Baked& b) { b.header()->detailMeshCount = 0; }},
        {"a bounding-volume walk that jumps past the tree", "a bounding-volume node",
         [](Baked& b) {
             dtMeshHeader& h = *b.header();
             // The tree is the last section of a tile without off-mesh links.
             ASSERT_EQ(h.offMeshConCount, 0);
             auto* nodes = b.At<dtBVNode>(b.tileSize() - sizeof(dtBVNode) * h.bvNodeCount);
             nodes[0].i = -(h.bvNodeCount + 5);
         }},
    };
    for (const Case& c : cases) {
        Baked b = CityBaked();
        ASSERT_EQ(b.header()->magic, DT_NAVMESH_MAGIC);
        c.damage(b);
        testing_support::LogCapture log;
        EXPECT_EQ(NavMeshData::FromBaked(b.bytes), nullptr) << c.what;
        EXPECT_EQ(log.Count("Navigation mesh: the baked mesh is damaged"), 1) << c.what;
        EXPECT_TRUE(log.Contains(c.why)) << c.what << ": " << (log.lines().empty() ? "" : log.lines().back().text);
    }
}

}  // namespace
}  // namespace nav_test
