// The physics test car on the default tracks, both ways: dropped on grid slot 0 it settles on the road, and a
// simple driver that aims at the waypoints ahead takes it through the track's finish zone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <tuple>

#include "content/testcar/TestCar.h"
#include "content/worlds/WorldSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneFile.h"
#include "engine/core/SceneManager.h"
#include "race/gameplay/RaceGameplay_SceneReferences.h"
#include "tests/support/TestSupport.h"

namespace {

// Aims at the waypoint ahead, slows for curves and counts the finish zone when the car's triggers meet it.
class WaypointDriver {
public:
    // The car's event holds this driver's address until the destructor removes it. The driver must
    // therefore not be copied or moved, and must be destroyed before the car.
    WaypointDriver(CarGameplay_Controller* car, GameplayTrack_Controller* track) : car_(car), track_(track) {
        car_->onTriggerEnterAction.Add(this, &WaypointDriver::OnTrigger);
    }
    ~WaypointDriver() { car_->onTriggerEnterAction.Remove(this, &WaypointDriver::OnTrigger); }

    void Step() {
        const auto& wps = track_->trackWaypointContainer->waypoints;
        const engine::Vector3 p = car_->transform()->position();
        // Moves on once the waypoint is less than 8 units ahead, measured along its own forward
        // axis. At 9 units it stays the target, at 7 the next one is taken, and one already passed
        // gives a negative value and is skipped too. The last waypoint is kept, so the index stays
        // in range.
        while (target_ + 1 < static_cast<int>(wps.size()) &&
               glm::dot(wps[target_]->transform()->position() - p, wps[target_]->transform()->forward()) < 8)
            ++target_;
        engine::Vector3 to = wps[target_]->transform()->position() - p;
        // Height is dropped so that a slope does not add to the steering angle.
        to.y = 0;
        const float angle = engine::math::SignedAngle(car_->transform()->forward(), to, engine::math::Up());
        bool curveAhead = false;
        // Looks at the target and up to three waypoints after it, fewer near the end of the track,
        // so the car slows before the curve starts.
        for (int i = target_; i < std::min<int>(target_ + 4, wps.size()); ++i)
            curveAhead |= wps[i]->curveRoad;
        const float limit = curveAhead ? 80 : 160;
        GameplayCar_Inputs in;
        // Full lock is reached at 25 degrees: 10 degrees to one side steers 0.4, and 40 degrees is
        // clamped to 1.
        in.steerInput = std::clamp(angle / 25.0f, -1.0f, 1.0f);
        in.throttleInput = car_->Return_CurrentSpeed() < limit ? 1.0f : 0.0f;
        // Between the limit and 15 above it the car coasts. With a curve ahead it accelerates
        // below 80, rolls from 80 to 95 and brakes above 95, which avoids switching between
        // throttle and brake on each frame.
        in.brakeInput = car_->Return_CurrentSpeed() > limit + 15 ? 0.6f : 0.0f;
        car_->Set_FramesInputs(in);
        car_->Step();
    }
    bool finished() const { return finished_; }

private:
    void OnTrigger(engine::Collider& other) {
        // The car meets other triggers as well. A collider that is no zone of this track yields
        // null, and a zone without the finish flag is ignored.
        Kestrix_Zone_Data* zone = track_->kestrixZoneContainer->Return_WaypointByCollider(&other);
        if (zone && zone->finishZone) finished_ = true;
    }

    CarGameplay_Controller* car_;
    GameplayTrack_Controller* track_;
    int target_ = 0;
    bool finished_ = false;
};

engine::Json GameplayScene(const std::string& world) {
    auto source = WorldGenerator::LoadSource(std::string(std::getenv("GAME_SOURCE_DIR")) +
                                             "/content/worlds/" + world + ".json");
    auto scenes = WorldGenerator::Generate(std::get<WorldSource>(source));
    return std::get<WorldScenes>(scenes).scenes.at("gameplay_" + world);
}

}  // namespace

class CarOnTrackTest : public testing_support::EngineTest,
                       public ::testing::WithParamInterface<std::tuple<std::string, int, bool>> {};

TEST_P(CarOnTrackTest, SettlesOnTheGridAndDrivesToTheFinish) {
    const auto [world, n, inverse] = GetParam();
    engine::Scene* scene = engine::SceneManager::CreateScene("gameplay_" + world);
    engine::SceneManager::SetActiveScene(scene);
    ASSERT_TRUE(engine::SceneFile::Populate(*scene, GameplayScene(world)));
    auto carTemplate = TestCar::BuildTemplate();
    // Read after Populate, since the scene just filled is what provides the references object.
    auto* refs = RaceGameplay_SceneReferences::instance;
    ASSERT_NE(refs, nullptr);
    ASSERT_LT(n, static_cast<int>(refs->tracks.size()));
    {
        SCOPED_TRACE("track " + std::to_string(n) + (inverse ? " inverse" : ""));
        refs->EnableTrack({n}, {static_cast<uint8_t>(inverse)});
        GameplayTrack_Controller* track = refs->Return_CurrentTrack();
        engine::Transform* slot = track->spawnPointContainer->transform()->GetChild(0);
        // Spawned half a unit above the slot and turned to its heading, so the car drops onto the
        // road and already points along the track.
        CarGameplay_Controller* car = TestCar::Spawn(
            *carTemplate, slot->position() + engine::Vector3{0, 0.5f, 0}, slot->eulerAngles().y);
        ASSERT_NE(car, nullptr);
        {
            WaypointDriver driver(car, track);
            // The driver is not stepped here, so the car gets no input from it and what is
            // measured below is the suspension coming to rest. At 60 frames a second this is 1.5
            // seconds.
            engine::Engine::RunFrames(90);
            EXPECT_TRUE(car->Return_Grounded());
            EXPECT_NEAR(car->transform()->position().y, slot->position().y, 1.5f) << "rests on the road";
            EXPECT_LT(glm::length(car->rigid->velocity()), 1.0f);

            int frames = 0;
            // Stops at the finish, after 9000 frames (150 seconds), or when the car is 50 units
            // below its slot, so a car that falls off the road does not use up the whole time.
            while (!driver.finished() && frames < 60 * 150 &&
                   car->transform()->position().y > slot->position().y - 50) {
                // The inputs are set before the frame runs, so that frame already moves the car
                // with them.
                driver.Step();
                engine::Engine::RunFrame();
                ++frames;
            }
            EXPECT_TRUE(driver.finished())
                << "after " << frames / 60 << " s at " << car->transform()->position().x << ", "
                << car->transform()->position().z;
        }
        // The driver's scope has closed by now, so its handler was removed while the car still
        // existed.
        engine::DestroyImmediate(car->gameObject());
    }
}

// Range(0, 3) stops before 3, so each world runs tracks 0, 1 and 2 in both directions, six cases
// in all.
INSTANTIATE_TEST_SUITE_P(Tracks, CarOnTrackTest,
                         ::testing::Combine(::testing::ValuesIn(WorldGenerator::DefaultWorlds()),
                                            ::testing::Range(0, 3), ::testing::Bool()));
