// Every default world's generated tracks: distances, lookups from colliders, grids, tunnels, and that
// building twice gives the same scenes.
#include <gtest/gtest.h>

#include <cstdlib>

#include "content/worlds/WorldSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneFile.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "race/gameplay/RaceGameplay_SceneReferences.h"
#include "tests/support/TestSupport.h"

namespace {

std::string SourcePath(const std::string& world) {
    return std::string(std::getenv("GAME_SOURCE_DIR")) + "/content/worlds/" + world + ".json";
}

WorldScenes Generate(const std::string& world) {
    auto source = WorldGenerator::LoadSource(SourcePath(world));
    // The message is evaluated when the check fails, which is when the variant holds the text, so
    // reading it as a string is valid there. The check does not stop the function; the std::get
    // after it then throws and ends the test.
    EXPECT_TRUE(std::holds_alternative<WorldSource>(source)) << std::get<std::string>(source);
    auto scenes = WorldGenerator::Generate(std::get<WorldSource>(source));
    EXPECT_TRUE(std::holds_alternative<WorldScenes>(scenes)) << std::get<std::string>(scenes);
    return std::get<WorldScenes>(scenes);
}

// The teleport of the race: keeps the car's offset in the departure frame and puts it in the arrival frame.
engine::Vector3 Carry(const engine::Vector3& car, const engine::Transform& from,
                      const engine::Transform& to) {
    // Splits the offset along the departure axes and rebuilds it on the arrival axes. A car 4 to
    // the right and 0.5 above `from` ends 4 to the right and 0.5 above `to`, whichever way the two
    // face.
    const engine::Vector3 d = car - from.position();
    return to.position() + glm::dot(d, from.right()) * to.right() + glm::dot(d, from.up()) * to.up() +
           glm::dot(d, from.forward()) * to.forward();
}

// Whether a point lies over the road of a track: within half the road width of a waypoint's edge line.
bool OnRoad(const RCC_WaypointContainer& waypoints, const engine::Vector3& p) {
    for (auto& w : waypoints.waypoints) {
        const engine::Vector3 l = w->leftPoint->position(), r = w->rightPoint->position();
        const engine::Vector3 centre = (l + r) * 0.5f;
        // The inverse rotation turns the offset into the waypoint's own frame, so x runs across
        // the road, z along it and y above it even where the road turns or climbs.
        const engine::Vector3 local = glm::inverse(w->transform()->rotation()) * (p - centre);
        // With edges 12 apart the point may be up to 6 to either side, 10 along the road either
        // way, and less than 2 above or below. The limit along the road lets neighbouring
        // waypoints cover the stretch between them.
        if (std::abs(local.z) <= 10 && std::abs(local.x) <= glm::distance(l, r) / 2 && std::abs(local.y) < 2)
            return true;
    }
    // Reached when no waypoint matched, and also for a container without waypoints.
    return false;
}

}  // namespace

class DefaultWorldsTest : public testing_support::EngineTest,
                          public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override { EngineTest::SetUp(); }
    void TearDown() override { EngineTest::TearDown(); }
};

TEST_P(DefaultWorldsTest, EveryTrackHoldsTogether) {
    {
        const std::string world = GetParam();
        WorldScenes scenes = Generate(world);
        ASSERT_TRUE(scenes.scenes.count("gameplay_" + world));
        for (int n = 0; n < 3; ++n)
            EXPECT_TRUE(scenes.scenes.count("visual_" + world + "_" + std::to_string(n)));

        engine::Scene* scene = engine::SceneManager::CreateScene("gameplay_" + world);
        ASSERT_TRUE(engine::SceneFile::Populate(*scene, scenes.scenes["gameplay_" + world]));
        auto* refs = scene->FindRoot("Gameplay")->GetComponent<RaceGameplay_SceneReferences>();
        ASSERT_NE(refs, nullptr);
        ASSERT_GE(refs->tracks.size(), 3u);
        // Equal lengths let the loops below use the same index n in both lists.
        ASSERT_EQ(refs->tracks.size(), refs->tracksInverse.size());

        for (size_t n = 0; n < refs->tracks.size(); ++n) {
            for (bool inverse : {false, true}) {
                SCOPED_TRACE(std::to_string(n) + (inverse ? " inverse" : ""));
                GameplayTrack_Controller* track = (inverse ? refs->tracksInverse : refs->tracks)[n].get();
                ASSERT_NE(track, nullptr);
                const auto& wps = track->trackWaypointContainer->waypoints;
                // Asserted rather than expected because waypoints 0 and 3 are read by index
                // further down.
                ASSERT_GT(wps.size(), 10u);
                for (size_t i = 0; i < wps.size(); ++i) {
                    // A round trip: the box of a waypoint must lead back to that same waypoint,
                    // and not to a neighbour.
                    EXPECT_EQ(
                        track->trackWaypointContainer->Return_WaypointByCollider(wps[i]->boxCollider.get()),
                        wps[i].get());
                    EXPECT_EQ(wps[i]->gameObject()->layer(), 11);
                    // The distances must add up from one waypoint to the next: one at 100 with 20
                    // to go puts its successor at 120. The last waypoint has no successor, so it
                    // is left out.
                    if (i + 1 < wps.size()) {
                        EXPECT_NEAR(wps[i + 1]->distanceToThisWaypoint,
                                    wps[i]->distanceToThisWaypoint + wps[i]->distanceToNextWaypoint, 1e-3f);
                    }
                }
                // Anchors the chain checked above. Without it a constant offset on each waypoint
                // would pass.
                EXPECT_EQ(wps[0]->distanceToThisWaypoint, 0);
                ASSERT_NE(track->trackWaypointContainer->Return_RaceFinishPoint(), nullptr);
                EXPECT_GT(track->trackWaypointContainer->Return_TrackLengthDistance(), 500);

                const auto& zones = track->kestrixZoneContainer->kestrixZones;
                int finishes = 0;
                for (auto& z : zones) {
                    EXPECT_EQ(track->kestrixZoneContainer->Return_WaypointByCollider(z->box.get()), z.get());
                    EXPECT_TRUE(z->box->isTrigger);
                    // Each flag adds 0 or 1, so the total shows both a track without a finish and
                    // one with two.
                    finishes += z->finishZone;
                }
                EXPECT_EQ(finishes, 1);
                for (auto& d : track->detectionZoneContainer->detectionZones)
                    EXPECT_EQ(
                        track->detectionZoneContainer->Return_DetectionZoneByCollider(d->boxCollider.get()),
                        d.get());
                // A box of another track at the same child index is not this track's.
                GameplayTrack_Controller* other = (inverse ? refs->tracks : refs->tracksInverse)[n].get();
                EXPECT_EQ(track->trackWaypointContainer->Return_WaypointByCollider(
                              other->trackWaypointContainer->waypoints[3]->boxCollider.get()),
                          nullptr);

                engine::Transform* grid = track->spawnPointContainer->transform();
                // Grid slots are the container's children, found by child index, so an extra child
                // of another kind would be taken for a slot as well.
                ASSERT_GE(grid->childCount(), 8);
                for (int i = 0; i < grid->childCount(); ++i) {
                    EXPECT_TRUE(OnRoad(*track->trackWaypointContainer, grid->GetChild(i)->position()))
                        << "slot " << i;
                    // Taking j below i compares each pair once, 28 pairs for 8 slots. More than 6
                    // units between them keeps cars from starting inside each other.
                    for (int j = 0; j < i; ++j)
                        EXPECT_GT(glm::distance(grid->GetChild(i)->position(), grid->GetChild(j)->position()),
                                  6)
                            << i << j;
                }
                for (auto& c : track->colliders) {
                    ASSERT_TRUE(c);
                    // The layer depends on the object's name: those called "Wall" are on layer 14
                    // and the other colliders on layer 6. Renaming a wall in the generator would
                    // change what is expected here.
                    EXPECT_EQ(c->gameObject()->layer(), c->gameObject()->name() == "Wall" ? 14 : 6);
                }

                // The end tunnel of this track leads onto the road of the next track of a chain.
                GameplayTrack_Controller* next =
                    (inverse ? refs->tracksInverse : refs->tracks)[(n + 1) % refs->tracks.size()].get();
                // Return_TeleportWaypoint gives an index into the track's waypoints. This track's
                // entry tunnel is asked with true for the departure, the next track's exit tunnel
                // with false for the arrival.
                engine::Transform* from =
                    wps[track->entryTunnel_WaypointContainer->Return_TeleportWaypoint(true)]->transform();
                engine::Transform* to =
                    next->trackWaypointContainer
                        ->waypoints[next->exitTunnel_WaypointContainer->Return_TeleportWaypoint(false)]
                        ->transform();
                // Tries a car 4 units left of the centre, on it and 4 units right, each half a
                // unit above the road. The offset survives the teleport, so an arrival road that
                // is narrower or tilted differently would leave an outer car off it.
                for (float side : {-4.0f, 0.0f, 4.0f}) {
                    const engine::Vector3 car =
                        from->position() + from->right() * side + engine::Vector3{0, 0.5f, 0};
                    EXPECT_TRUE(OnRoad(*next->trackWaypointContainer, Carry(car, *from, *to))) << side;
                }
                // Checks the departure point as well, since an arrival on the road says nothing
                // about where the car left.
                EXPECT_TRUE(OnRoad(*track->trackWaypointContainer, from->position()));
            }
        }
        engine::SceneManager::UnloadSceneAsync(scene->name());
    }
}

INSTANTIATE_TEST_SUITE_P(Worlds, DefaultWorldsTest, ::testing::ValuesIn(WorldGenerator::DefaultWorlds()));

TEST(DefaultWorldsBuildTest, BuildingTwiceGivesTheSameScenes) {
    auto source = WorldGenerator::LoadSource(SourcePath("coast"));
    ASSERT_TRUE(std::holds_alternative<WorldSource>(source));
    auto a = std::get<WorldScenes>(WorldGenerator::Generate(std::get<WorldSource>(source)));
    // Both results come from the same parsed source, so state left over from the first call, or an
    // order that varies between calls, shows up as a difference.
    auto b = std::get<WorldScenes>(WorldGenerator::Generate(std::get<WorldSource>(source)));
    ASSERT_EQ(a.scenes.size(), b.scenes.size());
    // Looking up a name that `b` lacks inserts an empty document, which does not match the text
    // from `a`. Together with the equal sizes this shows that both hold the same names.
    for (auto& [name, doc] : a.scenes) EXPECT_EQ(doc.dump(), b.scenes[name].dump()) << name;
    EXPECT_EQ(a.navMeshSource.dump(), b.navMeshSource.dump());
}

TEST(DefaultWorldsBuildTest, WorldDataCoversTheTracksAndOneClimatePerTierRace) {
    for (const std::string& world : WorldGenerator::DefaultWorlds()) {
        auto source = WorldGenerator::LoadSource(SourcePath(world));
        ASSERT_TRUE(std::holds_alternative<WorldSource>(source));
        engine::Json data = WorldGenerator::Return_WorldData(std::get<WorldSource>(source));
        EXPECT_EQ(data["worldName"], world);
        EXPECT_EQ(data["tracksMin"], 0);
        // The upper bound is inclusive: 0 to 2 covers the three tracks.
        EXPECT_EQ(data["tracksMax"], 2);
        ASSERT_EQ(data["climates"].size(), 4u) << world;
        for (auto& c : data["climates"]) {
            const std::string name = c.get<std::string>();
            // The list holds the climate names accepted here, so a new or misspelt one in a
            // world's source fails with its name printed.
            EXPECT_TRUE(name == "Sunny" || name == "Night" || name == "Sunset" || name == "Rainy" ||
                        name == "Cloudy" || name == "Fog")
                << name;
        }
    }
}

TEST(DefaultWorldsBuildTest, BadRoadLinesAreRefused) {
    // Each line starts with a good piece or consists of the bad one alone. The message must quote
    // the offending piece and not the whole line: "S200 X40" has to name X40.
    struct Case {
        const char* road;
        const char* fault;
    } cases[] = {
        {"S200 X40", "bad piece 'X40'"}, {"S200 R90", "bad piece 'R90'"}, {"S20:30", "bad piece 'S20:30'"}};
    for (auto& c : cases) {
        auto r = WorldGenerator::ParseRoad(c.road);
        ASSERT_TRUE(std::holds_alternative<std::string>(r)) << c.road;
        EXPECT_EQ(std::get<std::string>(r), c.fault);
    }
    // The same fault inside a whole document. ReadSource must pass on the road parser's message
    // and put the world and track number in front, so "Q1" in track 1 of "city" can be found from
    // the text alone.
    auto doc = engine::Json::parse(
        R"({"world":"city","tracks":[{"number":1,"finishFromEnd":100,"road":"S200 Q1"}]})");
    auto source = WorldGenerator::ReadSource(doc);
    ASSERT_TRUE(std::holds_alternative<std::string>(source));
    EXPECT_EQ(std::get<std::string>(source), "Track city 1: bad piece 'Q1'");
}
