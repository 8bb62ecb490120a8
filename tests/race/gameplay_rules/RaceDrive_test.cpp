// Eight computer drivers race default tracks from the grid to the end of the race: nobody stays stuck
// longer than the respawn allows, the cars keep to the road, brake in the brake zones, and the race ends
// once with every car ordered: one track on its own, then every track of every world in both directions,
// one world and direction a case.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

#include "content/worlds/WorldSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "tests/race/support/RaceFixture.h"

namespace {

// How long a car may crawl below 30 km/h before the respawn picks it up, with a second's grace: the
// respawn reads the speed in the physics step, this check once a frame.
constexpr float kStuckLimit = 3;
constexpr float kStuckGrace = 1;

struct DriveReport {
    bool ended = false;
    int ends = 0;
    float longestCrawl = 0;
    std::string crawler;
    // Frames a car spent in a brake zone above the zone's braking speed, and of those the frames it braked.
    int frames = 0, offRoadFrames = 0, zoneFastFrames = 0, zoneBrakeFrames = 0;
    std::set<int> orders;
};

class RaceDrive : public RaceFixture {
protected:
    // Whether a point lies over the road: within half the road width (and a metre) of the line between
    // the edge points of the waypoints around the car's target.
    static bool OnRoad(const RCC_WaypointContainer& wps, const engine::Vector3& p, int near) {
        const int n = static_cast<int>(wps.waypoints.size());
        for (int i = std::max(near - 4, 0); i + 1 < std::min(near + 3, n); ++i) {
            const RCC_Waypoint& a = *wps.waypoints[i];
            const RCC_Waypoint& b = *wps.waypoints[i + 1];
            const engine::Vector3 ca = (a.leftPoint->position() + a.rightPoint->position()) * 0.5f;
            const engine::Vector3 cb = (b.leftPoint->position() + b.rightPoint->position()) * 0.5f;
            engine::Vector3 ab = cb - ca, ap = p - ca;
            ab.y = ap.y = 0;
            const float len2 = glm::dot(ab, ab);
            if (len2 <= 0) continue;
            const float t = glm::dot(ap, ab) / len2;
            if (t < -0.05f || t > 1.05f) continue;
            const float half = glm::distance(a.leftPoint->position(), a.rightPoint->position()) / 2;
            if (glm::length(ap - ab * std::clamp(t, 0.0f, 1.0f)) <= half + 1) return true;
        }
        return false;
    }

    DriveReport Drive(const std::string& w, int track, bool inverse) {
        RaceSetup setup;
        setup.world = w;
        setup.tracks = {track};
        setup.inverse = {static_cast<uint8_t>(inverse)};
        StartRace(setup);
        DriveReport r;
        manager->onAllCarsReachedEndAction.Add([&] { ++r.ends; });
        std::map<RaceGameplayCar_Controller*, float> crawl;
        // A car the respawn put back on the track starts afresh.
        for (RaceGameplayCar_Controller* car : Cars())
            car->carSectionRespawn.onRespawnAction.Add([&crawl, car] { crawl[car] = 0; });
        const RCC_WaypointContainer& wps = *refs->Return_TrackInfo(0)->trackWaypointContainer;
        r.ended = RunUntil(
            [&] {
                if (!Runtime().raceStarted) return false;
                const float dt = engine::Time::deltaTime();
                for (RaceGameplayCar_Controller* car : Cars()) {
                    if (car->Return_ReachEnd() || car->Return_ForcedEnd()) continue;
                    float& c = crawl[car];
                    // A destroyed car waits for its own respawn; it is not stuck.
                    c = car->Return_CurrentSpeed() < 30 && !car->carSectionHealth.Return_CarDead() ? c + dt
                                                                                                   : 0;
                    if (c > r.longestCrawl) r.longestCrawl = c, r.crawler = car->Return_Car();
                    ++r.frames;
                    r.offRoadFrames +=
                        !OnRoad(wps, car->transform()->position(), car->Return_TargetWaypoint());
                    if (const Kestrix_Zone_Data* zone = car->brakeKestrixZone.get();
                        zone && car->Return_CurrentSpeed() > zone->minSpeedForBrake) {
                        ++r.zoneFastFrames;
                        r.zoneBrakeFrames += car->Return_FramesInputs().brakeInput > 0;
                    }
                }
                return Runtime().raceEnded;
            },
            240);
        for (auto& rec : Runtime().raceResultData->carData) r.orders.insert(rec.raceOrder);
        return r;
    }

    void Expect(const DriveReport& r) {
        EXPECT_TRUE(r.ended);
        EXPECT_EQ(r.ends, 1);
        EXPECT_LT(r.longestCrawl, kStuckLimit + kStuckGrace) << r.crawler;
        EXPECT_LT(r.offRoadFrames, r.frames / 20) << "frames off the road of " << r.frames;
        EXPECT_GE(r.zoneBrakeFrames, r.zoneFastFrames * 9 / 10)
            << "of " << r.zoneFastFrames << " fast frames in brake zones";
        EXPECT_EQ(r.orders, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    }
};

TEST_F(RaceDrive, EightDriversRaceTheCitysFirstTrack) {
    Expect(Drive("city", 0, false));
}

// Every world has its tracks 0 to kTracks - 1; one case drives one of them in one direction, so the cases
// spread over the test runner's jobs.
constexpr int kTracks = 3;
const std::vector<std::string> kWorlds{"city", "coast", "desert", "snowy", "tropical"};

class RaceDriveEveryTrack : public RaceDrive,
                            public ::testing::WithParamInterface<std::tuple<std::string, int, bool>> {};

TEST_P(RaceDriveEveryTrack, EightDriversFinishEveryTrack) {
    const auto& [w, track, inverse] = GetParam();
    Expect(Drive(w, track, inverse));
}

INSTANTIATE_TEST_SUITE_P(Worlds, RaceDriveEveryTrack,
                         ::testing::Combine(::testing::ValuesIn(kWorlds), ::testing::Range(0, kTracks),
                                            ::testing::Bool()),
                         [](const auto& info) {
                             return std::get<0>(info.param) + "_" + std::to_string(std::get<1>(info.param)) +
                                    (std::get<2>(info.param) ? "_inverse" : "");
                         });

TEST(RaceDriveSweep, CoversEveryTrackOfEveryWorld) {
    for (const std::string& w : WorldGenerator::DefaultWorlds()) {
        EXPECT_NE(std::find(kWorlds.begin(), kWorlds.end(), w), kWorlds.end()) << w;
        auto source = WorldGenerator::LoadSource(std::string(std::getenv("GAME_SOURCE_DIR")) +
                                                 "/content/worlds/" + w + ".json");
        ASSERT_TRUE(std::holds_alternative<WorldSource>(source)) << w;
        std::set<int> numbers;
        for (const auto& t : std::get<WorldSource>(source).tracks) numbers.insert(t.number);
        EXPECT_EQ(numbers, (std::set<int>{0, 1, 2})) << w;
    }
}

}  // namespace
