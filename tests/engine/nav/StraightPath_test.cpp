// The string pulled through a corridor must give Detour's own corners bit for bit: along every city track,
// short and long, across tile borders, cut at any number of corners, and for corridors it hands to Detour.
#include "engine/nav/StraightPath.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/nav/PortalCache.h"
#include "tests/engine/nav/CityNavMesh.h"

namespace {

using engine::StraightPath;
using engine::Vector3;

struct QueryFree {
    void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};

class Corridors {
public:
    explicit Corridors(const dtNavMesh* mesh) : query_(dtAllocNavMeshQuery()), mesh_(mesh) {
        query_->init(mesh, 4096);
    }
    const dtNavMeshQuery& query() const { return *query_; }

    // The polygons from the one under `from` to the one under `to`, with both points on them, and whether
    // each of the two lies over its polygon.
    std::vector<uint64_t> Plan(const Vector3& from, const Vector3& to, float* start, float* end,
                               StraightPath::Over* over = nullptr) const {
        const float box[3] = {2, 4, 2}, a[3] = {from.x, from.y, from.z}, b[3] = {to.x, to.y, to.z};
        dtPolyRef startRef = 0, endRef = 0;
        bool startOver = false, endOver = false;
        query_->findNearestPoly(a, box, &filter_, &startRef, start, &startOver);
        query_->findNearestPoly(b, box, &filter_, &endRef, end, &endOver);
        if (over) *over = {startOver, endOver};
        dtPolyRef polys[StraightPath::kMaxPolygons];
        int count = 0;
        if (startRef && endRef)
            query_->findPath(startRef, endRef, start, end, &filter_, polys, &count,
                             StraightPath::kMaxPolygons);
        return {polys, polys + count};
    }

    bool CrossesTiles(const std::vector<uint64_t>& polys) const {
        for (uint64_t p : polys)
            if (mesh_->decodePolyIdTile(static_cast<dtPolyRef>(p)) !=
                mesh_->decodePolyIdTile(static_cast<dtPolyRef>(polys[0])))
                return true;
        return false;
    }

private:
    std::unique_ptr<dtNavMeshQuery, QueryFree> query_;
    const dtNavMesh* mesh_;
    dtQueryFilter filter_;
};

// Both walks of one corridor agree in count and every float, the pull told what `over` says of the ends;
// returns the count.
int ExpectSame(const dtNavMeshQuery& q, const float* start, const float* end,
               const std::vector<uint64_t>& polys, int cap, const char* what,
               StraightPath::Over over = {false, false}, engine::PortalCache* portals = nullptr) {
    std::vector<float> pulled(cap * 3 + 3, -1), detour(cap * 3 + 3, -1);
    const int n = StraightPath::Find(q, start, end, polys, pulled.data(), cap, over, portals);
    const int m = StraightPath::Detour(q, start, end, polys, detour.data(), cap);
    EXPECT_EQ(n, m) << what << ", at most " << cap;
    if (n == m) {
        EXPECT_EQ(std::memcmp(pulled.data(), detour.data(), sizeof(float) * 3 * n), 0)
            << what << ", at most " << cap;
    }
    return n;
}

// Walks that start right on a portal, where the route crosses from one polygon into the next: with the
// corridor from the polygon before it (the first portal is passed already) and from the one after.
int ExpectSameFromPortals(const dtNavMeshQuery& q, const float* start, const float* end,
                          const std::vector<uint64_t>& polys) {
    if (polys.size() < 3) return 0;
    std::vector<dtPolyRef> refs(polys.begin(), polys.end());
    float crossings[64 * 3];
    dtPolyRef entered[64];
    int count = 0;
    q.findStraightPath(start, end, refs.data(), static_cast<int>(refs.size()), crossings, nullptr, entered,
                       &count, 64, DT_STRAIGHTPATH_ALL_CROSSINGS);
    int starts = 0;
    for (int k = 1; k + 1 < count; ++k) {
        const auto at = std::find(polys.begin() + 1, polys.end(), entered[k]);
        if (at == polys.end()) continue;
        for (auto first : {at - 1, at}) {
            const std::vector<uint64_t> rest(first, polys.end());
            for (int cap : {2, 64}) ExpectSame(q, &crossings[k * 3], end, rest, cap, "from a portal");
        }
        ++starts;
    }
    return starts;
}

}  // namespace

using nav_test::NavMeshTest;

TEST_F(NavMeshTest, PulledCornersAreDetoursAlongEveryTrack) {
    Corridors corridors(nav_test::CityMesh()->navMesh());
    // Across the road at either end, from the next waypoint to far ahead, so that routes bend, cross tiles
    // and run longer than the few corners an agent asks for.
    const float across[][2] = {{0.5f, 0.5f}, {0.1f, 0.9f}, {0.85f, 0.2f}, {-0.3f, 1.2f}};
    const int aheads[] = {1, 3, 8, 20, 45};
    const int caps[] = {1, 2, 3, 4, 5, 64};
    int routes = 0, longRoutes = 0, cutRoutes = 0, tileRoutes = 0, portalStarts = 0, endsOver = 0;
    // Portals kept from walk to walk, in a cache of the usual size and in one so small it starts over all
    // the time.
    engine::PortalCache kept, tiny(2);
    for (auto* list : {&refs->tracks, &refs->tracksInverse})
        for (auto& track : *list) {
            const auto& wps = track->trackWaypointContainer->waypoints;
            for (size_t i = 0; i < wps.size(); i += 5)
                for (int ahead : aheads)
                    for (auto& side : across) {
                        const size_t j = std::min(wps.size() - 1, i + ahead);
                        const Vector3 from =
                            glm::mix(wps[i]->leftPoint->position(), wps[i]->rightPoint->position(), side[0]);
                        const Vector3 to =
                            glm::mix(wps[j]->leftPoint->position(), wps[j]->rightPoint->position(), side[1]);
                        float start[3], end[3];
                        StraightPath::Over over{false, false};
                        const std::vector<uint64_t> polys = corridors.Plan(from, to, start, end, &over);
                        if (polys.empty()) continue;
                        ++routes;
                        endsOver += over.start + over.end;
                        tileRoutes += corridors.CrossesTiles(polys);
                        // The walk from the requested points too, which the walk first clamps to the
                        // corridor.
                        const float rawStart[3] = {from.x, from.y + 0.4f, from.z},
                                    rawEnd[3] = {to.x, to.y, to.z};
                        int all = 0;
                        for (int cap : caps) {
                            const int n =
                                ExpectSame(corridors.query(), start, end, polys, cap, "on the mesh", over);
                            ExpectSame(corridors.query(), start, end, polys, cap,
                                       "on the mesh, nothing told");
                            ExpectSame(corridors.query(), start, end, polys, cap, "kept portals", over,
                                       &kept);
                            ExpectSame(corridors.query(), start, end, polys, cap, "few kept", over, &tiny);
                            ExpectSame(corridors.query(), rawStart, rawEnd, polys, cap, "off the mesh");
                            if (cap == 64) all = n;
                            if (cap == 4 && n == 4) ++cutRoutes;
                        }
                        longRoutes += all > 5;
                        portalStarts += ExpectSameFromPortals(corridors.query(), start, end, polys);
                    }
        }
    ASSERT_GT(routes, 1000);
    EXPECT_GT(longRoutes, 50);
    EXPECT_GT(cutRoutes, 50);
    EXPECT_GT(tileRoutes, 50);
    EXPECT_GT(portalStarts, 200);
    EXPECT_GT(endsOver, routes);
}

TEST_F(NavMeshTest, CorridorsThePullDoesNotTakeAreWalkedAsDetourWalksThem) {
    Corridors corridors(nav_test::CityMesh()->navMesh());
    const auto& wps = refs->tracks[0]->trackWaypointContainer->waypoints;
    auto mid = [&](size_t i) {
        return (wps[i]->leftPoint->position() + wps[i]->rightPoint->position()) * 0.5f;
    };
    float start[3], end[3], farEnd[3], farStart[3];
    const std::vector<uint64_t> route = corridors.Plan(mid(2), mid(30), start, end);
    const std::vector<uint64_t> other = corridors.Plan(mid(60), mid(70), farStart, farEnd);
    ASSERT_GT(route.size(), 4u);
    ASSERT_FALSE(other.empty());
    const float nan = std::nanf("");
    const float lost[3] = {nan, start[1], start[2]};

    std::vector<uint64_t> broken = route;  // a gap in the middle: no portal between two of its polygons
    broken.insert(broken.begin() + 2, other.back());
    std::vector<uint64_t> badRef = route;
    badRef[3] = 0x7fffffff;
    std::vector<uint64_t> startsBad = route;
    startsBad[0] = 0;
    std::vector<uint64_t> endsBad = route;
    endsBad.back() = 0x7fffffff;
    std::vector<uint64_t> tooLong;  // longer than any plan: there and back again
    while (tooLong.size() <= StraightPath::kMaxPolygons) {
        tooLong.insert(tooLong.end(), route.begin(), route.end());
        tooLong.insert(tooLong.end(), route.rbegin() + 1, route.rend() - 1);
    }
    struct Case {
        const char* name;
        const std::vector<uint64_t>* polys;
        const float* start;
        int cap;
        StraightPath::Over over{false, false};
    };
    const std::vector<uint64_t> none;
    const StraightPath::Over both{true, true};
    const Case cases[] = {
        {"a gap in the corridor", &broken, start, 64},
        {"a gap, cut short", &broken, start, 2},
        {"a polygon that is not", &badRef, start, 64},
        {"no first polygon", &startsBad, start, 64},
        {"no first polygon, said to hold the start", &startsBad, start, 64, both},
        {"no last polygon, said to hold the end", &endsBad, start, 64, both},
        {"longer than any plan", &tooLong, start, 64},
        {"no polygons", &none, start, 64},
        {"a start not a number", &route, lost, 64},
        {"no room for a corner", &route, start, 0},
    };
    for (const Case& c : cases) ExpectSame(corridors.query(), c.start, end, *c.polys, c.cap, c.name, c.over);
}

TEST(StraightPath, ATileBorderMetOnlyInPartIsWalkedAsDetourWalksIt) {
    // A floor 128 by 40 m, two tiles side by side, whose border links are then narrowed to part of their
    // edge.
    engine::Json vertices = engine::Json::array(), triangles = engine::Json::array();
    const int nx = 32, nz = 10;
    for (int z = 0; z <= nz; ++z)
        for (int x = 0; x <= nx; ++x) vertices.push_back({x * 4.0f, 0, z * 4.0f});
    for (int z = 0; z < nz; ++z)
        for (int x = 0; x < nx; ++x) {
            const int a = z * (nx + 1) + x, b = a + 1, c = a + nx + 1, d = c + 1;
            for (int i : {a, c, d, a, d, b}) triangles.push_back(i);
        }
    auto mesh = engine::NavMeshData::FromJson({{"vertices", vertices}, {"triangles", triangles}});
    ASSERT_NE(mesh, nullptr);
    ASSERT_EQ(mesh->tileCount(), 2);
    int narrowed = 0;
    const dtNavMesh& built = *mesh->navMesh();
    for (int t = 0; t < built.getMaxTiles(); ++t) {
        auto* tile = const_cast<dtMeshTile*>(built.getTile(t));
        if (!tile || !tile->header) continue;
        for (int i = 0; i < tile->header->maxLinkCount; ++i)
            if (tile->links[i].ref && tile->links[i].side != 0xff) {
                tile->links[i].bmin = 60, tile->links[i].bmax = 200;
                ++narrowed;
            }
    }
    ASSERT_GT(narrowed, 0);
    Corridors corridors(mesh->navMesh());
    for (float z0 : {3.0f, 12.5f, 20.0f, 37.0f})
        for (float z1 : {2.0f, 21.0f, 38.0f}) {
            float start[3], end[3];
            const std::vector<uint64_t> polys = corridors.Plan({5, 0, z0}, {123, 0, z1}, start, end);
            ASSERT_GT(polys.size(), 1u);
            for (int cap : {2, 64})
                ExpectSame(corridors.query(), start, end, polys, cap, "through a narrowed border");
        }
}

TEST(PortalCache, KeepsWhatItIsGivenAndStartsOverWhenFull) {
    engine::PortalCache cache(3);  // eight slots, six kept at most
    auto side = [](float v) { return std::vector<float>{v, v + 1, v + 2, v + 3, v + 4, v + 5}; };
    float got[6];
    EXPECT_FALSE(cache.Get(1, 2, got));
    cache.Put(1, 2, side(10).data());
    cache.Put(2, 1, side(20).data());
    ASSERT_TRUE(cache.Get(1, 2, got));
    EXPECT_EQ(std::vector<float>(got, got + 6), side(10));
    ASSERT_TRUE(cache.Get(2, 1, got)) << "each direction is a portal of its own";
    EXPECT_EQ(std::vector<float>(got, got + 6), side(20));
    cache.Put(1, 2, side(30).data());
    ASSERT_TRUE(cache.Get(1, 2, got));
    EXPECT_EQ(std::vector<float>(got, got + 6), side(30));
    // Four more fill it; the next starts over and keeps only itself.
    for (uint32_t p = 3; p < 7; ++p) cache.Put(p, p + 1, side(float(p)).data());
    EXPECT_TRUE(cache.Get(6, 7, got));
    cache.Put(9, 10, side(90).data());
    EXPECT_TRUE(cache.Get(9, 10, got));
    EXPECT_FALSE(cache.Get(1, 2, got));
    EXPECT_FALSE(cache.Get(6, 7, got));
    // No polygon is 0: nothing is kept for it.
    cache.Put(0, 0, side(1).data());
    EXPECT_FALSE(cache.Get(0, 0, got));
}
