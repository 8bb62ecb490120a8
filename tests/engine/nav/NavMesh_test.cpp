// The navigation mesh of a default world's roads: building it, refusing bad sources, planning along a track,
// the agent's wanted velocity and warp, and adding and removing the mesh for a race.
#include "engine/nav/NavMesh.h"

#include <DetourNavMesh.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "tests/engine/nav/CityNavMesh.h"

using nav_test::CityMesh;
using nav_test::NavMeshTest;

TEST_F(NavMeshTest, EveryWaypointOfEveryTrackLiesOnTheMesh) {
    EXPECT_TRUE(instance.valid());
    EXPECT_GT(CityMesh()->tileCount(), 10);
    for (auto* list : {&refs->tracks, &refs->tracksInverse})
        for (auto& track : *list)
            for (auto& w : track->trackWaypointContainer->waypoints) {
                // The mesh keeps the agent's radius off the road's open ends, where the first and last lie.
                const auto& all = track->trackWaypointContainer->waypoints;
                const bool end = w == all.front() || w == all.back();
                engine::NavMeshHit hit;
                ASSERT_TRUE(engine::NavMesh::SamplePosition(Centre(*w), hit, 2.0f))
                    << w->gameObject()->name();
                EXPECT_LT(hit.distance, end ? 2.0f : 0.5f) << w->gameObject()->name();
            }
}

TEST_F(NavMeshTest, PathsFollowTheRoadThroughCurves) {
    for (auto& track : refs->tracks) {
        const auto& wps = track->trackWaypointContainer->waypoints;
        const engine::Vector3 from = Centre(*wps.front()), to = Centre(*wps.back());
        engine::NavMeshPath path;
        ASSERT_TRUE(engine::NavMesh::CalculatePath(from, to, path));
        EXPECT_EQ(path.status, engine::NavMeshPathStatus::PathComplete);
        EXPECT_LT(glm::distance(path.corners.back(), to), 2.0f);
        // The route is at least as long as the road's straight-line span and no corner leaves the road.
        float length = 0;
        for (size_t i = 1; i < path.corners.size(); ++i)
            length += glm::distance(path.corners[i - 1], path.corners[i]);
        EXPECT_GE(length, glm::distance(from, to));
        for (auto& c : path.corners) {
            engine::NavMeshHit hit;
            EXPECT_TRUE(engine::NavMesh::SamplePosition(c, hit, 0.5f));
        }
    }
}

TEST_F(NavMeshTest, AgentWantsToGoAlongTheRoadAndWarps) {
    const auto& wps = refs->tracks[0]->trackWaypointContainer->waypoints;
    auto* go = engine::GameObject::Create("Navigator", scene);
    auto* agent = go->AddComponent<engine::NavMeshAgent>();
    agent->speed = 1;
    go->transform()->SetPosition(Centre(*wps[2]));
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_EQ(agent->desiredVelocity(), engine::Vector3(0));

    ASSERT_TRUE(agent->SetDestination(Centre(*wps[6])));
    EXPECT_TRUE(agent->hasPath());
    const engine::Vector3 v = agent->desiredVelocity();
    const engine::Vector3 along = glm::normalize(Centre(*wps[3]) - Centre(*wps[2]));
    EXPECT_NEAR(glm::length(v), 1.0f, 1e-4f);
    EXPECT_GT(glm::dot(v, along), 0.9f);

    // Pushed sideways off its corridor, it plans again from where it stands.
    go->transform()->SetPosition(Centre(*wps[4]));
    EXPECT_GT(glm::dot(agent->desiredVelocity(), along), 0.5f);

    EXPECT_TRUE(agent->Warp(Centre(*wps[8])));
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(go->transform()->position(), Centre(*wps[8]));
    EXPECT_FALSE(agent->Warp(Centre(*wps[8]) + engine::Vector3(0, 0, 0) + engine::Vector3(400, 0, 400)));
}

TEST_F(NavMeshTest, RemovedMeshAnswersNoMore) {
    const engine::Vector3 p = Centre(*refs->tracks[0]->trackWaypointContainer->waypoints[3]);
    engine::NavMeshHit hit;
    EXPECT_FALSE(engine::NavMesh::AddNavMeshData(CityMesh()).valid()) << "added twice";
    engine::NavMesh::RemoveNavMeshData(instance);
    EXPECT_EQ(engine::NavMesh::addedCount(), 0);
    EXPECT_FALSE(engine::NavMesh::SamplePosition(p, hit, 1));
    engine::NavMeshPath path;
    EXPECT_FALSE(engine::NavMesh::CalculatePath(p, p + engine::Vector3(0, 0, 10), path));
    EXPECT_TRUE(engine::NavMesh::AddNavMeshData(CityMesh()).valid());
    EXPECT_TRUE(engine::NavMesh::SamplePosition(p, hit, 1));
}

TEST(NavMeshBuild, BadSourcesGiveNoMeshAndALogLine) {
    const float nan = std::nanf("");
    struct Case {
        const char* name;
        engine::Json source;
    };
    const Case cases[] = {
        {"not an object", engine::Json::array()},
        {"no triangles", {{"vertices", engine::Json::array()}}},
        {"index out of range", {{"vertices", {{0, 0, 0}, {10, 0, 0}, {0, 0, 10}}}, {"triangles", {0, 1, 3}}}},
        {"negative index", {{"vertices", {{0, 0, 0}, {10, 0, 0}, {0, 0, 10}}}, {"triangles", {0, -1, 2}}}},
        {"not a multiple of three",
         {{"vertices", {{0, 0, 0}, {10, 0, 0}, {0, 0, 10}}}, {"triangles", {0, 1}}}},
        {"vertex of two numbers", {{"vertices", {{0, 0}, {10, 0, 0}, {0, 0, 10}}}, {"triangles", {0, 1, 2}}}},
        {"not a number", {{"vertices", {{nan, 0, 0}, {10, 0, 0}, {0, 0, 10}}}, {"triangles", {0, 1, 2}}}},
        {"only a wall", {{"vertices", {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}}}, {"triangles", {0, 1, 2}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::LogCapture log;
        EXPECT_EQ(engine::NavMeshData::FromJson(c.source), nullptr);
        ASSERT_FALSE(log.lines().empty());
        EXPECT_NE(log.lines().front().text.find("Navigation mesh"), std::string::npos);
    }
}

TEST(NavMeshBuild, EitherWindingIsWalkable) {
    for (bool flip : {false, true}) {
        const engine::Json source = {
            {"vertices", {{0, 0, 0}, {40, 0, 0}, {40, 0, 40}, {0, 0, 40}}},
            {"triangles", flip ? engine::Json{0, 2, 1, 0, 3, 2} : engine::Json{0, 1, 2, 0, 2, 3}}};
        auto mesh = engine::NavMeshData::FromJson(source);
        ASSERT_NE(mesh, nullptr);
        EXPECT_GT(mesh->polygonCount(), 0);
    }
}
TEST_F(NavMeshTest, AgentBesideItsFirstCornerHeadsForTheNextOne) {
    // Standing a little off the mesh by the road's edge, the snapped start and a corner close by must not
    // leave the agent wanting nothing.
    const auto& wps = refs->tracks[2]->trackWaypointContainer->waypoints;
    auto* go = engine::GameObject::Create("Navigator", scene);
    auto* agent = go->AddComponent<engine::NavMeshAgent>();
    agent->speed = 1;
    for (auto& w : {wps[10], wps[30], wps[50]}) {
        const engine::Vector3 edge =
            w->leftPoint->position() +
            glm::normalize(w->rightPoint->position() - w->leftPoint->position()) * 1.1f;
        go->transform()->SetPosition(edge);
        ASSERT_TRUE(agent->SetDestination(Centre(*wps[w == wps[50] ? 52 : (w == wps[30] ? 32 : 12)])));
        EXPECT_GT(glm::length(agent->desiredVelocity()), 0.99f) << w->gameObject()->name();
    }
}

TEST_F(NavMeshTest, CornersAskedFromThePlannedStartAreTheOnesAWalkFinds) {
    const auto& wps = refs->tracks[0]->trackWaypointContainer->waypoints;
    const engine::Vector3 from = Centre(*wps[1]), to = Centre(*wps[wps.size() / 2]);
    engine::NavMeshPath planned;
    ASSERT_TRUE(engine::NavMesh::CalculatePath(from, to, planned));
    ASSERT_GT(planned.corners.size(), 4u);
    for (int wanted : {1, 2, 4, 64, 500}) {
        engine::NavMeshPath kept = planned, walked = planned;
        walked.cornersFromStart = false;
        std::vector<engine::Vector3> fromKept, fromWalk;
        ASSERT_TRUE(engine::NavMesh::Corners(kept, from, fromKept, wanted));
        ASSERT_TRUE(engine::NavMesh::Corners(walked, from, fromWalk, wanted));
        EXPECT_EQ(fromKept, fromWalk) << wanted << " corners";
    }
    // Asked from elsewhere, the walk starts there and the route's first corner is not reused.
    engine::NavMeshPath moved = planned;
    std::vector<engine::Vector3> corners;
    const engine::Vector3 ahead = Centre(*wps[3]);
    ASSERT_TRUE(engine::NavMesh::Corners(moved, ahead, corners, 4));
    EXPECT_LT(glm::distance(corners.front(), ahead), 1.0f);
    EXPECT_FALSE(moved.cornersFromStart);
}

TEST_F(NavMeshTest, SamplesReachAsFarAsAskedAndNoFurther) {
    const auto& wps = refs->tracks[0]->trackWaypointContainer->waypoints;
    const engine::Vector3 road = Centre(*wps[4]);
    engine::NavMeshHit onRoad;
    ASSERT_TRUE(engine::NavMesh::SamplePosition(road, onRoad, 1));
    struct Case {
        float above, maxDistance;
        bool found;
    };
    const Case cases[] = {{0.5f, 3, true}, {2.6f, 3, true}, {2.6f, 2, false}, {3.6f, 3, false}, {5, 8, true}};
    for (const Case& c : cases) {
        engine::NavMeshHit hit;
        const engine::Vector3 p = onRoad.position + engine::Vector3(0, c.above, 0);
        ASSERT_EQ(engine::NavMesh::SamplePosition(p, hit, c.maxDistance), c.found) << c.above << " up";
        if (!c.found) continue;
        EXPECT_NEAR(hit.distance, c.above, 0.05f) << c.above << " up";
        EXPECT_LE(hit.distance, c.maxDistance);
    }
}

namespace {

// A point of the racing line `at` metres along a track, `across` from its left edge (0) to its right (1).
engine::Vector3 Along(const engine::List<engine::Handle<RCC_Waypoint>>& wps, float at, float across) {
    for (size_t k = 1; k < wps.size(); ++k) {
        const RCC_Waypoint& a = *wps[k - 1];
        const RCC_Waypoint& b = *wps[k];
        if (b.distanceToThisWaypoint <= at && k + 1 < wps.size()) continue;
        const float span = b.distanceToThisWaypoint - a.distanceToThisWaypoint;
        const float t = span > 0 ? std::clamp((at - a.distanceToThisWaypoint) / span, 0.0f, 1.0f) : 0.0f;
        const engine::Vector3 l = glm::mix(a.leftPoint->position(), b.leftPoint->position(), t);
        const engine::Vector3 r = glm::mix(a.rightPoint->position(), b.rightPoint->position(), t);
        return glm::mix(l, r, across);
    }
    return wps.back()->transform()->position();
}

// Two plans of one request, one from a path holding the last route and one afresh, are the same route (or
// both none).
void ExpectSamePlan(const engine::NavMeshPath& kept, const engine::NavMeshPath& fresh, bool planned,
                    bool freshPlanned, const std::string& what) {
    EXPECT_EQ(planned, freshPlanned) << what;
    EXPECT_EQ(kept.status, fresh.status) << what;
    EXPECT_EQ(kept.polygons, fresh.polygons) << what;
    EXPECT_EQ(kept.corners, fresh.corners) << what;
    if (fresh.status == engine::NavMeshPathStatus::PathInvalid) return;
    EXPECT_EQ(kept.target, fresh.target) << what;
    EXPECT_EQ(kept.dataId, fresh.dataId) << what;
}

float Length(const std::vector<engine::Vector3>& corners) {
    float length = 0;
    for (size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

// Each polygon of the corridor shares an edge with the next.
bool Connected(const std::vector<uint64_t>& polygons) {
    const dtNavMesh& mesh = *CityMesh()->navMesh();
    for (size_t i = 1; i < polygons.size(); ++i) {
        const dtMeshTile* tile = nullptr;
        const dtPoly* poly = nullptr;
        if (dtStatusFailed(mesh.getTileAndPolyByRef(static_cast<dtPolyRef>(polygons[i - 1]), &tile, &poly)))
            return false;
        bool linked = false;
        for (unsigned int k = poly->firstLink; k != DT_NULL_LINK; k = tile->links[k].next)
            linked = linked || tile->links[k].ref == polygons[i];
        if (!linked) return false;
    }
    return true;
}

// A plan from a path holding the last route is the one planned afresh, or one through another corridor
// between the same two polygons from the same start to the same goal: no longer when it runs straight,
// hardly longer when it turns.
void ExpectAsGood(const engine::NavMeshPath& kept, const engine::NavMeshPath& fresh, bool planned,
                  bool freshPlanned, const std::string& what) {
    if (kept.polygons == fresh.polygons || fresh.status != engine::NavMeshPathStatus::PathComplete) {
        ExpectSamePlan(kept, fresh, planned, freshPlanned, what);
        return;
    }
    EXPECT_EQ(planned, freshPlanned) << what;
    EXPECT_EQ(kept.status, fresh.status) << what;
    EXPECT_EQ(kept.target, fresh.target) << what;
    ASSERT_FALSE(kept.polygons.empty()) << what;
    EXPECT_EQ(kept.polygons.front(), fresh.polygons.front()) << what;
    EXPECT_EQ(kept.polygons.back(), fresh.polygons.back()) << what;
    EXPECT_TRUE(Connected(kept.polygons)) << what;
    ASSERT_GE(kept.corners.size(), 2u) << what;
    EXPECT_EQ(kept.corners.front(), fresh.corners.front()) << what;
    EXPECT_EQ(kept.corners.back(), fresh.corners.back()) << what;
    const float slack = kept.corners.size() == 2 ? 0 : 0.05f * Length(fresh.corners);
    EXPECT_LE(Length(kept.corners), Length(fresh.corners) + slack + 1e-4f) << what;
}

}  // namespace

TEST_F(NavMeshTest, RoutesPlannedFromTheLastOneAreAsGoodAsOnesPlannedAfresh) {
    // A car's planning as it drives every city track: from a little ahead of the last start each step to
    // the racing line 30 m on, weaving across the road; the on-mesh test at the start asked with the route.
    int steps = 0;
    for (auto& track : refs->tracks) {
        const auto& wps = track->trackWaypointContainer->waypoints;
        const float length = wps.back()->distanceToThisWaypoint;
        engine::NavMeshPath kept;
        for (float s = 0; s + 30 < length; s += 0.7f, ++steps) {
            const float weave = 0.5f + 0.35f * std::sin(s * 0.05f);
            const engine::Vector3 from = Along(wps, s, weave) + engine::Vector3(0, 0.3f, 0);
            const engine::Vector3 to = Along(wps, s + 30, 1 - weave);
            engine::NavMeshHit withRoute, plain;
            EXPECT_EQ(engine::NavMesh::SamplePosition(from, withRoute, 3, kept),
                      engine::NavMesh::SamplePosition(from, plain, 3));
            EXPECT_EQ(withRoute.position, plain.position);
            EXPECT_EQ(withRoute.distance, plain.distance);
            engine::NavMeshPath fresh;
            const bool planned = engine::NavMesh::CalculatePath(from, to, kept);
            const bool freshPlanned = engine::NavMesh::CalculatePath(from, to, fresh);
            ExpectAsGood(kept, fresh, planned, freshPlanned, "at " + std::to_string(s) + " m");
            if (HasFailure()) return;
        }
    }
    EXPECT_GT(steps, 1000);
}

TEST_F(NavMeshTest, LastRoutesThatDoNotFitArePlannedAfresh) {
    // Two floors 20 m apart, so a route from one to the other stops short, and the city's routes.
    const engine::Json islands = {{"vertices",
                                   {{0, 0, 0},
                                    {40, 0, 0},
                                    {40, 0, 40},
                                    {0, 0, 40},
                                    {60, 0, 0},
                                    {100, 0, 0},
                                    {100, 0, 40},
                                    {60, 0, 40}}},
                                  {"triangles", {0, 2, 1, 0, 3, 2, 4, 6, 5, 4, 7, 6}}};
    auto floors = engine::NavMeshData::FromJson(islands);
    ASSERT_NE(floors, nullptr);
    const auto& wps = refs->tracks[0]->trackWaypointContainer->waypoints;
    const engine::Vector3 a = Centre(*wps[3]), b = Centre(*wps[12]), c = Centre(*wps[40]);
    engine::NavMeshPath cityRoute, farRoute, failed;
    ASSERT_TRUE(engine::NavMesh::CalculatePath(a, b, cityRoute));
    ASSERT_TRUE(engine::NavMesh::CalculatePath(c, c + engine::Vector3(0, 0, 5), farRoute));
    EXPECT_FALSE(engine::NavMesh::CalculatePath(a + engine::Vector3(400, 0, 400), b, failed));
    engine::NavMeshPath edited = cityRoute;  // one the caller changed: polygons of another mesh
    edited.polygons = {0x7fffffff, 0};

    struct Case {
        const char* name;
        const engine::NavMeshPath* last;
        engine::Vector3 from, to;
        bool onFloors;  // the city's mesh replaced by the two floors first
    };
    const Case cases[] = {
        {"a route far from here", &farRoute, a, b, false},
        {"a route that failed", &failed, a, b, false},
        {"a route with polygons that are none", &edited, a, b, false},
        {"the same route again", &cityRoute, a, b, false},
        {"the route reversed", &cityRoute, b, a, false},
        {"a goal off the mesh", &cityRoute, a, b + engine::Vector3(300, 0, 0), false},
        {"the mesh replaced", &cityRoute, {20, 0.2f, 20}, {30, 0, 25}, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        if (k.onFloors) {
            engine::NavMesh::RemoveAllNavMeshData();
            ASSERT_TRUE(engine::NavMesh::AddNavMeshData(floors.get()).valid());
        }
        engine::NavMeshPath kept = *k.last, fresh;
        const bool planned = engine::NavMesh::CalculatePath(k.from, k.to, kept);
        ExpectAsGood(kept, fresh, planned, engine::NavMesh::CalculatePath(k.from, k.to, fresh), k.name);
    }
    // Stopping short of the other floor, then planned again from the route that stopped short, and on from
    // there to a point on its own floor.
    engine::NavMeshPath partial;
    ASSERT_TRUE(engine::NavMesh::CalculatePath({20, 0.2f, 20}, {80, 0, 20}, partial));
    EXPECT_EQ(partial.status, engine::NavMeshPathStatus::PathPartial);
    for (const engine::Vector3& to : {engine::Vector3(80, 0, 20), engine::Vector3(30, 0, 30)}) {
        engine::NavMeshPath kept = partial, fresh;
        const bool planned = engine::NavMesh::CalculatePath({21, 0.2f, 20}, to, kept);
        ExpectSamePlan(kept, fresh, planned, engine::NavMesh::CalculatePath({21, 0.2f, 20}, to, fresh),
                       "after a partial route");
    }
    engine::NavMesh::RemoveAllNavMeshData();
}
