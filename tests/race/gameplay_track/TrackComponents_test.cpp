// Track data components: waypoint list queries, lookups from a touched collider, road edges, tunnel pairing,
// material swaps, and the zone containers.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/MeshCollider.h"
#include "race/gameplay_track/GameplayTrack_Controller.h"
#include "tests/support/TestSupport.h"

namespace {
// The tests fill this with positional braces, so the field order matters: {20, -3} is distance 20
// and height -3 with both flags off.
struct WaypointSpec {
    float distance;
    float height = 0;
    bool outOfRace = false;
    bool finish = false;
};
}  // namespace

// Runs the base set-up first and then makes a new scene active, so that every object a test
// creates comes after both steps.
class TrackComponentsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("Track"));
    }

    // Builds one child object per spec, in the order given, so a waypoint's child index equals its
    // index in the list. The collider lookup depends on that match. Each waypoint gets its own
    // trigger box.
    RCC_WaypointContainer* MakeWaypoints(const std::vector<WaypointSpec>& specs) {
        auto* root = engine::GameObject::Create("Waypoints");
        auto* container = root->AddComponent<RCC_WaypointContainer>();
        for (auto& s : specs) {
            auto* g = engine::GameObject::Create("Waypoint", root->transform());
            auto* w = g->AddComponent<RCC_Waypoint>();
            w->boxCollider = g->AddComponent<engine::BoxCollider>();
            w->boxCollider->isTrigger = true;
            w->distanceToThisWaypoint = s.distance;
            w->heightToNextWaypoint = s.height;
            w->outOfRacePoint = s.outOfRace;
            w->finishRaceWaypoint = s.finish;
            container->waypoints.emplace_back(w);
        }
        return container;
    }
};

TEST_F(TrackComponentsTest, LengthRiseAndFinishSkipTheFirstWaypointAndTheRunOut) {
    // Index 0 carries the finish flag and is still passed over, so the finish is index 2. The
    // length is 40, the last distance before the two out-of-race points, not 80. The rise is 1 - 3
    // - 1 = -3; leaving out index 0 would give -4, and adding the run-out would give 7.
    auto* c =
        MakeWaypoints({{0, 1, false, true}, {20, -3}, {40, -1, false, true}, {60, 5, true}, {80, 5, true}});
    EXPECT_EQ(c->Return_TrackLengthDistance(), 40);
    EXPECT_EQ(c->Return_TrackLengthDistanceAAA(), 40);
    EXPECT_EQ(c->Return_TrackRiseDistance(), -3) << "index 0 counts, the run-out does not";
    EXPECT_EQ(c->Return_RaceFinishPoint(), c->waypoints[2].get());
    // The transform list is not filtered: the first waypoint and the run-out are in it too.
    EXPECT_EQ(c->Return_ListAsTransforms().size(), 5u);

    auto* only = MakeWaypoints({{0, 0, false, true}});
    EXPECT_EQ(only->Return_TrackLengthDistance(), 0);
    EXPECT_EQ(only->Return_RaceFinishPoint(), nullptr) << "the first waypoint is never the finish";
    // With every waypoint out of the race there is no last racing point, and the length falls back
    // to 0 instead of the 40 at the end of the list.
    auto* runOut = MakeWaypoints({{0, 0, true}, {20, 0, true}, {40, 0, true}});
    EXPECT_EQ(runOut->Return_TrackLengthDistance(), 0);
}

TEST_F(TrackComponentsTest, LookupByColliderNeedsTheSameBoxAtTheChildIndex) {
    auto* a = MakeWaypoints({{0}, {20}, {40}});
    auto* b = MakeWaypoints({{0}, {20}, {40}, {60}});
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(a->Return_WaypointByCollider(a->waypoints[i]->boxCollider.get()), a->waypoints[i].get());
    // Both tracks have a child 1, so the index alone would return a waypoint of the wrong track.
    // Comparing the box itself is what turns this into null.
    EXPECT_EQ(a->Return_WaypointByCollider(b->waypoints[1]->boxCollider.get()), nullptr)
        << "same index, other track";
    // Child index 3 exists on the second track, but the first has entries 0 to 2 only, so the
    // index has to be checked against the list size before it is used.
    EXPECT_EQ(a->Return_WaypointByCollider(b->waypoints[3]->boxCollider.get()), nullptr)
        << "index past the end";
    EXPECT_EQ(a->Return_WaypointByCollider(nullptr), nullptr);
}

TEST_F(TrackComponentsTest, RoadEdgesAcrossTheWaypoint) {
    auto* g = engine::GameObject::Create("Waypoint");
    auto* w = g->AddComponent<RCC_Waypoint>();
    EXPECT_EQ(w->Return_TargetCoordinated(0.5f), (engine::Vector3{0, 0, 0})) << "no edges";
    auto* left = engine::GameObject::Create("Left", g->transform());
    auto* right = engine::GameObject::Create("Right", g->transform());
    left->transform()->SetPosition({-9, 0, 0});
    right->transform()->SetPosition({9, 0, 0});
    w->leftPoint = left->transform();
    w->rightPoint = right->transform();
    // The value runs from 0 at the left edge to 1 at the right one and is clamped at both ends:
    // 1.7 lands on the right edge and -2 on the left, never beyond the road.
    EXPECT_EQ(w->Return_TargetCoordinated(1.7f), (engine::Vector3{9, 0, 0}));
    EXPECT_EQ(w->Return_TargetCoordinated(-2), (engine::Vector3{-9, 0, 0}));
    // Only the offset along the line between the edges counts: x = 0 gives (0 + 9) / 18 = 0.5, and
    // the 3 up and 5 forward change nothing. In the next check x = 20 would give 29 / 18 and is
    // clamped to 1.
    EXPECT_FLOAT_EQ(w->Return_LerpValue({0, 3, 5}), 0.5f);
    EXPECT_FLOAT_EQ(w->Return_LerpValue({20, 0, 0}), 1);
    EXPECT_EQ(w->Return_LerpValue({-9, 0, 0}), 0);
    // The waypoint stands at the origin, 100 away. The speed is taken in km/h, so 36 is 10 metres
    // a second and the answer is 10 seconds.
    EXPECT_NEAR(w->Return_EstimateArrivalTime({0, 0, 100}, 36), 10, 1e-3f);
}

TEST_F(TrackComponentsTest, TunnelsPairBothWaysAndClearOnlyThisOne) {
    auto* a = engine::GameObject::Create("A")->AddComponent<Tunnel_WaypointContainer>();
    auto* b = engine::GameObject::Create("B")->AddComponent<Tunnel_WaypointContainer>();
    a->teleportWaypoint = 3;
    a->iaTeleportWaypoint = 4;
    EXPECT_EQ(a->Return_TeleportWaypoint(true), 3);
    EXPECT_EQ(a->Return_TeleportWaypoint(false), 4);
    a->ConnectTunnel(b);
    EXPECT_EQ(a->connectedTunnel.get(), b);
    EXPECT_EQ(b->connectedTunnel.get(), a);
    // Passing null clears this side alone. The other tunnel still points back here, so code that
    // wants the pair fully apart has to clear both ends.
    a->ConnectTunnel(nullptr);
    EXPECT_FALSE(a->connectedTunnel);
    EXPECT_EQ(b->connectedTunnel.get(), a);
}

TEST_F(TrackComponentsTest, MaterialsSwapByNameInArrayOrder) {
    // The first name contains both "Asphalt" and "Wet" without equalling either, so a match means
    // that the collider's material name contains the new one's.
    engine::PhysicMaterial asphalt("Track Asphalt Wet"), sand("Sand"), road("Asphalt"), wet("Wet"),
        unlisted("Grass");
    auto* track = engine::GameObject::Create("Track")->AddComponent<GameplayTrack_Controller>();
    auto* g = engine::GameObject::Create("Road", track->transform());
    auto* c1 = g->AddComponent<engine::MeshCollider>();
    auto* c2 = g->AddComponent<engine::MeshCollider>();
    auto* c3 = g->AddComponent<engine::MeshCollider>();
    c1->sharedMaterial = &asphalt;
    c2->sharedMaterial = &unlisted;
    track->colliders = {c1, c2, c3};
    // An empty array is a valid call and leaves the colliders with the materials they have.
    track->Set_PhysicsMaterials({});
    EXPECT_EQ(c1->sharedMaterial.get(), &asphalt);
    // "Sand" does not match, "Wet" does, and the search stops there before it reaches "Asphalt". A
    // collider whose name matches nothing keeps its material, and one without a material stays
    // without.
    track->Set_PhysicsMaterials({&sand, &wet, &road});
    EXPECT_EQ(c1->sharedMaterial.get(), &wet) << "both names match; the first in the array wins";
    EXPECT_EQ(c2->sharedMaterial.get(), &unlisted);
    EXPECT_FALSE(c3->sharedMaterial);
}

TEST_F(TrackComponentsTest, DetectionContainersListOnceWhileEnabled) {
    auto* g = engine::GameObject::Create("Detection");
    auto* c = g->AddComponent<RCC_DetectionZoneContainer>();
    engine::Engine::RunFrame();
    // Counts entries instead of just finding one, so a container listed twice after being switched
    // off and on would show up as 2.
    auto count = [c] {
        return std::count(RCC_DetectionZoneContainer::singletons.begin(),
                          RCC_DetectionZoneContainer::singletons.end(), c);
    };
    EXPECT_EQ(count(), 1);
    g->SetActive(false);
    EXPECT_EQ(count(), 0);
    g->SetActive(true);
    engine::Engine::RunFrame();
    EXPECT_EQ(count(), 1);
    auto* zone = engine::GameObject::Create("Zone", g->transform());
    auto* d = zone->AddComponent<RCC_DetectionZone>();
    d->boxCollider = zone->AddComponent<engine::BoxCollider>();
    c->detectionZones.emplace_back(d);
    EXPECT_EQ(c->Return_DetectionZoneByCollider(d->boxCollider.get()), d);
    EXPECT_EQ(d->minSpeedForBrake, 80);
    // The list is static and outlives the object, so destruction has to take the entry out or a
    // stale one would stay behind for later users.
    engine::DestroyImmediate(g);
    EXPECT_EQ(std::count(RCC_DetectionZoneContainer::singletons.begin(),
                         RCC_DetectionZoneContainer::singletons.end(), c),
              0);
}

TEST_F(TrackComponentsTest, ZoneFixNamesAndInverseWithoutFixBreaksLookups) {
    auto* g = engine::GameObject::Create("Zones");
    auto* c = g->AddComponent<RCC_KestrixZoneContainer>();
    for (int i = 0; i < 3; ++i) {
        auto* z = engine::GameObject::Create("z", g->transform());
        z->AddComponent<engine::BoxCollider>();
        auto* data = z->AddComponent<Kestrix_Zone_Data>();
        // Zone 0 brakes and curves, zone 1 has no flag set, and zone 2 is an exit with a curve.
        // The differing flags let the names below show which zone sits at which index.
        data->exitZone = i == 2;
        data->brakeZone = i == 0;
        data->curve = i != 1;
    }
    // The list is not filled by hand here: Fix gathers the zones, names them by index and flags
    // and sets their layer. A zone that is not an exit is named "Enter".
    c->Fix();
    ASSERT_EQ(c->kestrixZones.size(), 3u);
    EXPECT_EQ(c->kestrixZones[0]->gameObject()->name(), "KxZone 0     (Enter     Brake     Curve)");
    EXPECT_EQ(c->kestrixZones[2]->gameObject()->name(), "KxZone 2     (Exit     Curve)");
    EXPECT_EQ(c->kestrixZones[1]->gameObject()->layer(), 11);
    for (auto& z : c->kestrixZones) EXPECT_EQ(c->Return_WaypointByCollider(z->box.get()), z.get());
    // After this the list order and the child order disagree. An end zone's child index leads to
    // the entry at the other end, whose box is a different one, so the lookup gives null. With
    // three zones the middle keeps index 1 and is still found.
    c->Inverse();
    EXPECT_EQ(c->Return_WaypointByCollider(c->kestrixZones[0]->box.get()), nullptr);
    EXPECT_EQ(c->Return_WaypointByCollider(c->kestrixZones[1]->box.get()), c->kestrixZones[1].get())
        << "the middle stays";
    // The second Fix keeps the reversed order and brings indices and names back in line with it:
    // the exit zone that was number 2 is now number 0 and can be looked up again.
    c->Fix();
    EXPECT_EQ(c->kestrixZones[0]->gameObject()->name(), "KxZone 0     (Exit     Curve)");
    EXPECT_EQ(c->Return_WaypointByCollider(c->kestrixZones[0]->box.get()), c->kestrixZones[0].get());
}
