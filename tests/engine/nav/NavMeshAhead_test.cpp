// Routes and samples worked out ahead over the worker threads: every later query with the same arguments
// gets exactly the answer it would have worked out itself, with no workers or with several, and none
// outlives the mesh it was worked out on.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/core/Parallel.h"
#include "engine/nav/NavMesh.h"
#include "tests/engine/nav/CityNavMesh.h"

namespace {

using engine::NavMesh;
using engine::NavMeshPath;
using engine::Vector3;

// Compares bytes, not values: 0.0 and -0.0 differ, and a NaN matches itself when its bits are the
// same. It suits only plain types without padding.
template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Chosen for vectors, where the overload above would compare the vector objects and their pointers
// instead of the elements. The empty check keeps memcmp from being given a null pointer.
template <class T>
bool SameBits(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

// What a path holds before a query: a failed search leaves some of it as it was.
NavMeshPath Stale() {
    NavMeshPath p;
    p.status = engine::NavMeshPathStatus::PathComplete;
    p.corners = {{1, 2, 3}};
    p.polygons = {7};
    p.dataId = 99;
    p.target = {4, 5, 6};
    p.requested = {7, 8, 9};
    p.start = {-1, -2, -3};
    p.cornersFromStart = true;
    return p;
}

struct PathAnswer {
    bool found;
    NavMeshPath path;
};

PathAnswer Ask(const NavMesh::PathRequest& r) {
    // Direct and planned queries both start from the same stale path. A field that a failed search
    // leaves alone must therefore be left alone by a kept answer too, or ExpectSame finds the
    // difference.
    PathAnswer a{false, Stale()};
    a.found = NavMesh::CalculatePath(r.from, r.to, a.path);
    return a;
}

void ExpectSame(const PathAnswer& a, const PathAnswer& b, size_t i) {
    SCOPED_TRACE(testing::Message() << "request " << i);
    EXPECT_EQ(a.found, b.found);
    EXPECT_EQ(a.path.status, b.path.status);
    // Floating-point fields are compared bit for bit, so an answer that is merely close fails.
    EXPECT_TRUE(SameBits(a.path.corners, b.path.corners));
    EXPECT_EQ(a.path.polygons, b.path.polygons);
    EXPECT_EQ(a.path.dataId, b.path.dataId);
    EXPECT_TRUE(SameBits(a.path.target, b.path.target));
    EXPECT_TRUE(SameBits(a.path.requested, b.path.requested));
    EXPECT_TRUE(SameBits(a.path.start, b.path.start));
    EXPECT_EQ(a.path.cornersFromStart, b.path.cornersFromStart);
}

struct SampleAnswer {
    bool found;
    engine::NavMeshHit hit;
};

SampleAnswer Ask(const NavMesh::SampleRequest& r) {
    // Filled with values a miss may leave in place, for the same reason as the stale path.
    SampleAnswer a{false, {{5, 5, 5}, 5, true}};
    a.found = NavMesh::SamplePosition(r.position, a.hit, r.maxDistance);
    return a;
}

void ExpectSame(const SampleAnswer& a, const SampleAnswer& b, size_t i) {
    SCOPED_TRACE(testing::Message() << "request " << i);
    EXPECT_EQ(a.found, b.found);
    EXPECT_EQ(a.hit.hit, b.hit.hit);
    EXPECT_TRUE(SameBits(a.hit.position, b.hit.position));
    EXPECT_TRUE(SameBits(a.hit.distance, b.hit.distance));
}

class NavMeshAheadTest : public nav_test::NavMeshTest {
protected:
    void TearDown() override {
        // The worker count is not part of the fixture's own state, so it is put back for whatever
        // test runs next.
        engine::Parallel::SetWorkers(workersBefore);
        NavMeshTest::TearDown();
    }

    // Along the first tracks, beside and above the road, and some that find no route or no mesh.
    std::vector<NavMesh::PathRequest> PathRequests() const {
        std::vector<NavMesh::PathRequest> out;
        for (size_t t = 0; t < refs->tracks.size() && t < 3; ++t) {
            const auto& wps = refs->tracks[t]->trackWaypointContainer->waypoints;
            // The bound is written as i + 12 < size, which keeps both i + 3 and i + 12 in range
            // and cannot wrap below zero on a short track. A track of 69 or more waypoints gives
            // starts 0, 7, ... 56: nine starts with three requests each.
            for (size_t i = 0; i + 12 < wps.size() && i < 60; i += 7) {
                const Vector3 from = Centre(*wps[i]), to = Centre(*wps[i + 12]);
                out.push_back({from, to});
                out.push_back({wps[i]->leftPoint->position() + Vector3(0, 0.4f, 0),
                               wps[i + 3]->rightPoint->position()});
                // A route of no length, from a point to itself.
                out.push_back({from, from});
            }
        }
        const Vector3 road = Centre(*refs->tracks[0]->trackWaypointContainer->waypoints[5]);
        out.push_back({road + Vector3(400, 0, 400), road});  // no mesh under the start
        out.push_back({road, road + Vector3(0, 60, 0)});     // nothing near the goal
        out.push_back({road, road + Vector3(0, 6, 0)});      // a goal over the road
        return out;
    }

    std::vector<NavMesh::SampleRequest> SampleRequests() const {
        std::vector<NavMesh::SampleRequest> out;
        const auto& wps = refs->tracks[0]->trackWaypointContainer->waypoints;
        const float nan = std::nanf("");
        // Zero, negative and NaN reaches are included because kept answers must match for odd
        // arguments as well. NaN is not equal to itself, so a lookup by plain comparison would
        // never find it.
        const float reaches[] = {3, 0.3f, 1, 8, 0, -1, nan};
        // Each waypoint gives 4 heights times 7 reaches, 28 requests. With more than 72 waypoints,
        // nine are used, for 252 in all before the far one below.
        for (size_t i = 0; i < wps.size() && i < 80; i += 9)
            for (float up : {0.0f, 0.5f, 2.6f, -1.0f})
                for (float reach : reaches) out.push_back({Centre(*wps[i]) + Vector3(0, up, 0), reach});
        out.push_back({Centre(*wps[3]) + Vector3(400, 0, 0), 3});
        return out;
    }

    // Read when the fixture is constructed, before a test body changes the count.
    int workersBefore = engine::Parallel::workers();
};

}  // namespace

TEST_F(NavMeshAheadTest, PlannedRoutesAreTheOnesADirectQueryFinds) {
    const std::vector<NavMesh::PathRequest> requests = PathRequests();
    std::vector<PathAnswer> direct;
    // The direct answers are collected before anything is planned, so they come from real searches
    // and can serve as the reference.
    for (const auto& r : requests) direct.push_back(Ask(r));
    int found = 0, missed = 0;
    for (const PathAnswer& a : direct) ++(a.found ? found : missed);
    // Both kinds must be present, or the comparisons below would say nothing about successful
    // routes or about failed ones.
    ASSERT_GT(found, 10);
    ASSERT_GT(missed, 1);

    // The same plan is run with no workers and with three; the answers may not depend on how the
    // work is shared out.
    for (int workers : {0, 3}) {
        SCOPED_TRACE(testing::Message() << workers << " workers");
        engine::Parallel::SetWorkers(workers);
        NavMesh::PlanAhead(requests);
        for (size_t i = 0; i < requests.size(); ++i) ExpectSame(Ask(requests[i]), direct[i], i);
        // Asked again, the kept answer is the same; a new plan of only some forgets the rest, which search.
        for (size_t i = 0; i < requests.size(); ++i) ExpectSame(Ask(requests[i]), direct[i], i);
        // With 84 requests, for example, the first 42 are planned and the other 42 have to be
        // searched again. Both halves must still match.
        NavMesh::PlanAhead(std::span(requests).first(requests.size() / 2));
        for (size_t i = 0; i < requests.size(); ++i) ExpectSame(Ask(requests[i]), direct[i], i);
    }
}

TEST_F(NavMeshAheadTest, SamplesAheadAreTheOnesADirectQueryFinds) {
    const std::vector<NavMesh::SampleRequest> requests = SampleRequests();
    std::vector<SampleAnswer> direct;
    for (const auto& r : requests) direct.push_back(Ask(r));
    for (int workers : {0, 3}) {
        SCOPED_TRACE(testing::Message() << workers << " workers");
        engine::Parallel::SetWorkers(workers);
        NavMesh::SampleAhead(requests);
        for (size_t i = 0; i < requests.size(); ++i) ExpectSame(Ask(requests[i]), direct[i], i);
    }
}

TEST_F(NavMeshAheadTest, RoutesAndSamplesWorkedOutInOnePassAreTheDirectOnes) {
    const std::vector<NavMesh::PathRequest> routes = PathRequests();
    const std::vector<NavMesh::SampleRequest> samples = SampleRequests();
    std::vector<PathAnswer> directRoutes;
    for (const auto& r : routes) directRoutes.push_back(Ask(r));
    std::vector<SampleAnswer> directSamples;
    for (const auto& r : samples) directSamples.push_back(Ask(r));
    for (int workers : {0, 3}) {
        SCOPED_TRACE(testing::Message() << workers << " workers");
        engine::Parallel::SetWorkers(workers);
        // One call fills both sets of answers. Routes are checked before samples, so reading the
        // one kind must not disturb the other.
        NavMesh::PlanAndSampleAhead(routes, samples);
        for (size_t i = 0; i < routes.size(); ++i) ExpectSame(Ask(routes[i]), directRoutes[i], i);
        for (size_t i = 0; i < samples.size(); ++i) ExpectSame(Ask(samples[i]), directSamples[i], i);
    }
}

TEST_F(NavMeshAheadTest, AnswersAheadGoWithTheirMesh) {
    engine::Parallel::SetWorkers(3);
    const Vector3 road = Centre(*refs->tracks[0]->trackWaypointContainer->waypoints[5]);
    const NavMesh::PathRequest route{road, Centre(*refs->tracks[0]->trackWaypointContainer->waypoints[15])};
    const NavMesh::SampleRequest sample{road, 3};
    // A pointer and a count form a span of one request.
    NavMesh::PlanAhead({&route, 1});
    NavMesh::SampleAhead({&sample, 1});
    // Both answers were worked out while the mesh was there. Once it is removed, the same queries
    // must fail instead of returning them.
    NavMesh::RemoveNavMeshData(instance);
    EXPECT_FALSE(Ask(route).found);
    EXPECT_FALSE(Ask(sample).found);

    // Planned on no mesh, the answers do not stand once one is added.
    NavMesh::PlanAhead({&route, 1});
    NavMesh::SampleAhead({&sample, 1});
    // Stored back in the fixture, since the old instance stands for the removed mesh.
    instance = NavMesh::AddNavMeshData(nav_test::CityMesh());
    EXPECT_TRUE(Ask(route).found);
    EXPECT_TRUE(Ask(sample).found);

    // A mesh destroyed without being removed takes its answers with it.
    auto own = engine::NavMeshData::FromJson(
        {{"vertices", {{0, 0, 0}, {40, 0, 0}, {40, 0, 40}, {0, 0, 40}}}, {"triangles", {0, 1, 2, 0, 2, 3}}});
    ASSERT_NE(own, nullptr);
    // The city goes first, so that only the small mesh could answer the queries that follow.
    NavMesh::RemoveAllNavMeshData();
    ASSERT_TRUE(NavMesh::AddNavMeshData(own.get()).valid());
    // The mesh is a flat square of 40 by 40 made of two triangles. The route runs along their
    // shared diagonal, well inside the edges, and the sample sits at the centre.
    const NavMesh::PathRequest across{{5, 0, 5}, {35, 0, 35}};
    const NavMesh::SampleRequest onIt{{20, 0, 20}, 1};
    NavMesh::PlanAhead({&across, 1});
    NavMesh::SampleAhead({&onIt, 1});
    // The mesh is destroyed while still added, with no call to RemoveNavMeshData. Both queries
    // must then find nothing, though answers for exactly these arguments were just worked out.
    own.reset();
    EXPECT_FALSE(Ask(across).found);
    EXPECT_FALSE(Ask(onIt).found);
}
