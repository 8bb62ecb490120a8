// The nearest-polygon look-up that tries small boxes first must answer exactly as one look-up in the full
// box: the same polygon and the same point, bit for bit, on, beside, above, below and off the city's roads
// and over a deck that crosses a lower floor.
#include "engine/nav/NearestPolygon.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "tests/engine/nav/CityNavMesh.h"

namespace {

using Box = std::array<float, 3>;

struct QueryFree {
    void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};

Box Of(const float* b) {
    return {b[0], b[1], b[2]};
}

// The boxes the navigation queries use, and a few that stress the guard: sides far smaller than the
// distances a point is found at, a height only just above the climb, and the small box's answer still at
// hand when the larger one is asked.
struct Reach {
    const char* name;
    Box far;
    std::vector<Box> nears;
};
using engine::NearestPolygon;
const Reach kReaches[] = {
    {"start and corners", Of(NearestPolygon::kReach), {Of(NearestPolygon::kTouch)}},
    {"route end", {10, 20, 10}, {Of(NearestPolygon::kTouch), Of(NearestPolygon::kReach)}},
    {"on the mesh", {3, 3, 3}, {Of(NearestPolygon::kTouch)}},
    {"half a metre", {0.5f, 0.5f, 0.5f}, {{0.05f, 0.5f, 0.05f}}},
    {"wider", {2, 4, 2}, {{0.5f, 1.2f, 0.5f}}},
    {"needle", {2, 4, 2}, {{0.05f, 0.7f, 0.05f}, {0.3f, 0.61f, 0.3f}}},
    {"flat", {2, 4, 2}, {{1.5f, 0.65f, 1.5f}}},
};

struct Tally {
    int points = 0, mismatches = 0, nearDisagrees = 0, nearAgrees = 0;
};

// Every reach at every point, against findNearestPoly in the reach's full box.
void Compare(const engine::NavMeshData& mesh, const std::vector<engine::Vector3>& points, Tally& tally) {
    std::unique_ptr<dtNavMeshQuery, QueryFree> query(dtAllocNavMeshQuery());
    ASSERT_TRUE(dtStatusSucceed(query->init(mesh.navMesh(), 64)));
    const dtQueryFilter filter;
    engine::NearestPolygon::Recent recent;
    for (const engine::Vector3& p : points) {
        const float c[3] = {p.x, p.y, p.z};
        for (const Reach& r : kReaches) {
            dtPolyRef plain = 0;
            float plainPoint[3] = {0, 0, 0};
            query->findNearestPoly(c, r.far.data(), &filter, &plain, plainPoint);
            std::vector<const float*> nears;
            for (const Box& b : r.nears) nears.push_back(b.data());
            // Once fresh and once through the last look-up kept, which the reaches sharing a first box reuse.
            for (engine::NearestPolygon::Recent* kept :
                 {static_cast<engine::NearestPolygon::Recent*>(nullptr), &recent}) {
                float point[3] = {0, 0, 0};
                const uint64_t ref =
                    engine::NearestPolygon::Find(*query, filter, c, r.far.data(), nears, point, kept);
                ++tally.points;
                const bool same =
                    ref == plain && (!plain || std::memcmp(point, plainPoint, sizeof(point)) == 0);
                if (!same && ++tally.mismatches <= 5)
                    ADD_FAILURE() << r.name << (kept ? " (kept)" : "") << " at (" << p.x << ", " << p.y
                                  << ", " << p.z << "): polygon " << ref << " (" << point[0] << ", "
                                  << point[1] << ", " << point[2] << ") against " << plain << " ("
                                  << plainPoint[0] << ", " << plainPoint[1] << ", " << plainPoint[2] << ")";
            }
            // The smallest box alone, to see that the points test both ways the guard can go.
            dtPolyRef nearRef = 0;
            float nearPoint[3];
            query->findNearestPoly(c, r.nears[0].data(), &filter, &nearRef, nearPoint);
            if (nearRef && plain) ++(nearRef == plain ? tally.nearAgrees : tally.nearDisagrees);
        }
    }
}

// The polygon `ref` and the ones it shares an edge with, those first: a hint list that would show a point
// claimed by a neighbour as well.
std::vector<uint64_t> AroundFirst(const dtNavMesh& mesh, dtPolyRef ref) {
    std::vector<uint64_t> out;
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    if (dtStatusSucceed(mesh.getTileAndPolyByRef(ref, &tile, &poly)))
        for (unsigned int k = poly->firstLink; k != DT_NULL_LINK; k = tile->links[k].next)
            out.push_back(tile->links[k].ref);
    out.push_back(ref);
    return out;
}

// The hinted look-up against findNearestPoly in boxes of several heights at every point, hinted with the
// plain answer's neighbours and then the plain answer itself, or with other polygons: where it answers, the
// very polygon and point; it misses no plain answer the point lies over within the climb and the box.
void CompareHinted(const engine::NavMeshData& mesh, const std::vector<engine::Vector3>& points,
                   std::span<const uint64_t> elsewhere) {
    std::unique_ptr<dtNavMeshQuery, QueryFree> query(dtAllocNavMeshQuery());
    ASSERT_TRUE(dtStatusSucceed(query->init(mesh.navMesh(), 64)));
    const dtQueryFilter filter;
    int answered = 0, missed = 0, mismatches = 0;
    for (const engine::Vector3& p : points) {
        const float c[3] = {p.x, p.y, p.z};
        for (float height : {0.5f, 3.0f, NearestPolygon::kReach[1], 20.0f}) {
            const float box[3] = {height, height, height};
            dtPolyRef plain = 0;
            float plainPoint[3] = {0, 0, 0};
            bool over = false;
            query->findNearestPoly(c, box, &filter, &plain, plainPoint, &over);
            const dtMeshTile* tile = nullptr;
            const dtPoly* poly = nullptr;
            const bool flush =
                plain && over && dtStatusSucceed(mesh.navMesh()->getTileAndPolyByRef(plain, &tile, &poly)) &&
                std::fabs(c[1] - plainPoint[1]) <= std::min(tile->header->walkableClimb, height);
            const std::vector<uint64_t> around =
                plain ? AroundFirst(*mesh.navMesh(), plain) : std::vector<uint64_t>{};
            for (std::span<const uint64_t> hints : {std::span<const uint64_t>(around), elsewhere}) {
                float point[3] = {0, 0, 0};
                const uint64_t ref = NearestPolygon::FindOver(*query, filter, c, height, hints, point);
                if (!ref) {
                    if (flush && hints.data() == around.data()) ++missed;
                    continue;
                }
                ++answered;
                if ((ref != plain || std::memcmp(point, plainPoint, sizeof point) != 0) && ++mismatches <= 5)
                    ADD_FAILURE() << "at (" << p.x << ", " << p.y << ", " << p.z << ") in " << height
                                  << ": polygon " << ref << " (" << point[1] << ") against " << plain << " ("
                                  << plainPoint[1] << ")";
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(missed, 0);
    EXPECT_GT(answered, static_cast<int>(points.size()));
}

void ExpectBothWays(const Tally& t) {
    EXPECT_EQ(t.mismatches, 0) << "of " << t.points;
    EXPECT_GT(t.nearAgrees, t.points / 10);
    EXPECT_GT(t.nearDisagrees, 0);
}

}  // namespace

using nav_test::NavMeshTest;

// Across each road and beyond its edges, at heights from under the surface to well over it.
std::vector<engine::Vector3> RoadPoints(const RaceGameplay_SceneReferences& refs) {
    const float across[] = {-0.4f, 0, 0.07f, 0.5f, 0.93f, 1, 1.4f};
    const float heights[] = {-1.5f, -0.3f, 0, 0.35f, 0.6f, 0.62f, 1.0f, 1.7f, 3.0f};
    std::vector<engine::Vector3> points;
    for (auto& track : refs.tracks) {
        const auto& wps = track->trackWaypointContainer->waypoints;
        for (size_t i = 0; i < wps.size(); i += 4)
            for (float a : across)
                for (float h : heights)
                    points.push_back(
                        glm::mix(wps[i]->leftPoint->position(), wps[i]->rightPoint->position(), a) +
                        engine::Vector3(0, h, 0));
    }
    return points;
}

TEST_F(NavMeshTest, GuardedNearestPolygonIsThePlainOneOnTheCityRoads) {
    const std::vector<engine::Vector3> points = RoadPoints(*refs);
    ASSERT_GT(points.size(), 1000u);
    Tally tally;
    Compare(*nav_test::CityMesh(), points, tally);
    ExpectBothWays(tally);
}

TEST_F(NavMeshTest, HintedNearestPolygonIsThePlainOneOnTheCityRoads) {
    const std::vector<engine::Vector3> points = RoadPoints(*refs);
    // Polygons of the city far from most points, and refs that are none.
    const dtNavMesh& mesh = *nav_test::CityMesh()->navMesh();
    std::vector<uint64_t> elsewhere = {0, 0x7fffffff, uint64_t{1} << 40};
    for (int i = 0; i < mesh.getMaxTiles() && elsewhere.size() < 12; ++i)
        if (const dtMeshTile* tile = mesh.getTile(i); tile && tile->header)
            elsewhere.push_back(mesh.getPolyRefBase(tile));
    CompareHinted(*nav_test::CityMesh(), points, elsewhere);
}

TEST(NearestPolygon, GuardedLookUpIsThePlainOneOverADeckAcrossAFloor) {
    // A floor 40 m square and, 2.4 m over its middle, a deck 20 by 10 m: two layers where they overlap.
    const engine::Json source = {{"vertices",
                                  {{0, 0, 0},
                                   {40, 0, 0},
                                   {40, 0, 40},
                                   {0, 0, 40},
                                   {10, 2.4f, 15},
                                   {30, 2.4f, 15},
                                   {30, 2.4f, 25},
                                   {10, 2.4f, 25}}},
                                 {"triangles", {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}}};
    auto mesh = engine::NavMeshData::FromJson(source);
    ASSERT_NE(mesh, nullptr);
    {
        std::unique_ptr<dtNavMeshQuery, QueryFree> query(dtAllocNavMeshQuery());
        ASSERT_TRUE(dtStatusSucceed(query->init(mesh->navMesh(), 64)));
        const dtQueryFilter filter;
        const float low[3] = {20, 0.2f, 20}, high[3] = {20, 2.5f, 20}, box[3] = {1, 0.5f, 1};
        dtPolyRef floorRef = 0, deckRef = 0;
        float at[3];
        query->findNearestPoly(low, box, &filter, &floorRef, at);
        query->findNearestPoly(high, box, &filter, &deckRef, at);
        ASSERT_NE(floorRef, 0u);
        ASSERT_NE(deckRef, 0u);
        ASSERT_NE(floorRef, deckRef) << "the deck and the floor are separate layers";
    }
    const float heights[] = {-1, 0, 0.5f, 0.9f, 1.2f, 1.5f, 2.0f, 2.4f, 2.9f, 4};
    std::vector<engine::Vector3> points;
    for (float x = -3; x < 43; x += 1.7f)
        for (float z = -3; z < 43; z += 1.7f)
            for (float h : heights) points.push_back({x, h, z});
    Tally tally;
    Compare(*mesh, points, tally);
    ExpectBothWays(tally);
    // Every polygon of both layers as hints too: where the deck and the floor overlap, the one the point is
    // on must be told from the one over or under it.
    std::vector<uint64_t> all;
    const dtNavMesh& nav = *mesh->navMesh();
    for (int i = 0; i < nav.getMaxTiles(); ++i)
        if (const dtMeshTile* tile = nav.getTile(i); tile && tile->header)
            for (int k = 0; k < tile->header->polyCount; ++k) all.push_back(nav.getPolyRefBase(tile) | k);
    ASSERT_GT(all.size(), 2u);
    CompareHinted(*mesh, points, all);
}
