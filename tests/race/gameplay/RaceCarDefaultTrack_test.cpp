// A race car over a chain of two default tracks: it follows its target waypoint with a steering-only
// driver, brakes in the tracks' brake zones on its own, passes the tunnel onto the next track of the chain
// and finishes there into its final drift.

#include <gtest/gtest.h>

#include <cstdlib>
#include <tuple>

#include "content/testcar/TestCar.h"
#include "content/worlds/WorldSource.h"
#include "engine/core/SceneFile.h"
#include "engine/physics/Physics.h"
#include "tests/race/gameplay/RaceCarFixture.h"

using engine::Vector3;

namespace {

// Generates the world's scenes in memory from its source file and returns the gameplay one.
// GAME_SOURCE_DIR must be set, since a string can't be built from a null pointer. If loading or
// generating yields the other alternative, std::get throws, and so does `at` when the scene is
// absent.
engine::Json GameplayScene(const std::string& world) {
    auto source = WorldGenerator::LoadSource(std::string(std::getenv("GAME_SOURCE_DIR")) +
                                             "/content/worlds/" + world + ".json");
    auto scenes = WorldGenerator::Generate(std::get<WorldSource>(source));
    return std::get<WorldScenes>(scenes).scenes.at("gameplay_" + world);
}

// Steers toward the car's own target waypoint; pedals are the race car's business (full throttle, zone
// braking), as for a computer car.
void Steer(RaceGameplayCar_Controller* car, GameplayCar_Inputs& in) {
    const int slot = car->Return_CurrentTrackIndex();
    RCC_WaypointContainer* wps =
        RaceGameplay_SceneReferences::instance->Return_TrackInfo(slot)->trackWaypointContainer.get();
    const int n = static_cast<int>(wps->waypoints.size());
    // Aims one waypoint beyond the car's own target for a smoother line. The clamp keeps the index
    // valid on the last waypoint, where it stays at n - 1.
    const int target = std::clamp(car->Return_TargetWaypoint() + 1, 0, n - 1);
    Vector3 to = wps->waypoints[target]->transform()->position() - car->transform()->position();
    // Drops the height difference, so a slope does not distort the steering angle.
    to.y = 0;
    const float angle = engine::math::SignedAngle(car->transform()->forward(), to, engine::math::Up());
    // Steering is proportional up to 25 degrees and full beyond: 10 degrees off gives 0.4, and 50
    // degrees gives 1.
    in.steerInput = std::clamp(angle / 25.0f, -1.0f, 1.0f);
    in.throttleInput = car->Return_InputValue_Throttle();
}

class RaceCarDefaultTrack : public testing_support::EngineTest {};

TEST_F(RaceCarDefaultTrack, TwoTracksOfTheCityChainedByTheirTunnel) {
    engine::Scene* scene = engine::SceneManager::CreateScene("gameplay_city");
    engine::SceneManager::SetActiveScene(scene);
    ASSERT_TRUE(engine::SceneFile::Populate(*scene, GameplayScene("city")));
    RaceGameplay_SceneReferences* refs = RaceGameplay_SceneReferences::instance;
    ASSERT_NE(refs, nullptr);
    refs->EnableTrack({0, 1}, {0, 0});
    // Leaves layer 9 colliding with layers 7 and 8 alone. The matrix is global to the physics
    // engine, so it is reset at the end of the test.
    for (int layer = 0; layer < 32; ++layer)
        if (layer != 7 && layer != 8) engine::Physics::IgnoreLayerCollision(9, layer);

    RaceGameplay_Config config;
    // Layer masks hold one bit per layer, so 1 << 6 selects layer 6, and the obstacle mask
    // combines layers 7 and 14.
    config.groundLayerMask = 1 << 6;
    config.obstacleLayers = (1 << 7) | (1 << 14);
    config.kestrixBrakeWeightNitro = 1;
    RaceGameplay_Config::instance = &config;
    RaceGameplay_RuntimeData runtime;
    runtime.raceStarted = true;

    auto raceTemplate = RaceCarFixture::BuildRaceCarTemplate();
    GameplayTrack_Controller* first = refs->Return_TrackInfo(0);
    engine::Transform* slot = first->spawnPointContainer->transform()->GetChild(0);
    engine::GameObject* g = engine::Instantiate(*raceTemplate);
    g->transform()->SetPositionAndRotation(slot->position() + Vector3(0, 0.5f, 0), slot->rotation());
    auto* car = g->GetComponent<RaceGameplayCar_Controller>();
    refs->allGameplayCars = {car};
    refs->playerGameplayCar = car;
    RaceInitializeData_Car data = RaceCarFixture::CarData(true, true);
    // The order matters: the sections must exist before handlers are wired to them, and the wiring
    // is in place before Initialize can raise events. The engine and the race start come last. In
    // the Initialize call, 0 is the car's index and 2 the number of laps, one for each track of
    // the chain.
    car->CreateSections(&data.passiveSkill, &data.activeSkillA, &data.activeSkillB);
    RaceCarFixture::Wire(*car);
    car->Initialize(false, data, 0, 1, 2, 1);
    car->carSectionEngine.StartEngine();
    car->OnRaceStart();

    // The race manager's part of a tunnel: carry the player's car to the next slot's arrival frame.
    int teleports = 0;
    car->onStartPlayerTeleport.Add([&](RaceGameplayCar_Controller* c, RCC_DetectionZone*) {
        // Laps count from 1 and slots from 0, so the current lap is also the index of the next
        // slot. On lap 1 this gives slot 1. On lap 2 it gives 2, which is not below the total of
        // two laps, so there is no further track and no teleport.
        const int next = c->Return_CurrentLap();
        if (next >= c->Return_TotalLaps()) return;
        Tunnel_WaypointContainer* leave =
            refs->Return_TrackInfo(next - 1)->entryTunnel_WaypointContainer.get();
        Tunnel_WaypointContainer* arrive = refs->Return_TrackInfo(next)->exitTunnel_WaypointContainer.get();
        auto frame = [&](int s, int i) {
            return refs->Return_TrackInfo(s)->trackWaypointContainer->waypoints[i]->transform();
        };
        // The respawn waypoints and the current track are switched to the new slot before the car
        // is moved, so the car arrives on a track that is already current.
        c->carSectionRespawn.Get_TrackWaypoints(next);
        refs->Set_CurrentTrack(next);
        c->Teleport(*frame(next - 1, leave->Return_TeleportWaypoint(true)),
                    *frame(next, arrive->Return_TeleportWaypoint(true)),
                    arrive->Return_TeleportWaypoint(true));
        ++teleports;
    });
    int braking = 0, finishes = 0, highestTarget = 0;
    // Adds 1 for a start of braking and 0 for its end, so only the starts are counted.
    car->onBrakingAction.Add([&](bool b) { braking += b; });
    car->onReachFinishLineAction.Add([&](RaceGameplayCar_Controller*) { ++finishes; });
    float progressAtTunnel = -1;
    car->onCurrentLapAction.Add([&](int lap) {
        // Samples progress as the second lap begins. One of two tracks is then done, hence the
        // expected range of 40 to 60 around one half.
        if (lap == 2) progressAtTunnel = car->Return_TrackProgress();
    });

    GameplayCar_Inputs in;
    int frames = 0;
    // The limit is 14400 frames, 240 seconds at 60 frames a second, so a car that gets stuck ends
    // in the assertion below with its lap and waypoint instead of looping forever.
    for (; frames < 60 * 240 && !car->Return_ReachEnd(); ++frames) {
        Steer(car, in);
        car->Set_FramesInputs(in);
        car->Step();
        engine::Engine::RunFrame();
        // Watched on the first lap only, because the target index belongs to the current track and
        // the second track has its own waypoints.
        if (car->Return_CurrentLap() == 1)
            highestTarget = std::max(highestTarget, car->Return_TargetWaypoint());
    }
    ASSERT_TRUE(car->Return_ReachEnd()) << "after " << frames / 60 << " s on lap " << car->Return_CurrentLap()
                                        << " at waypoint " << car->Return_TargetWaypoint();
    EXPECT_EQ(teleports, 1);
    EXPECT_GT(highestTarget, 20);
    EXPECT_GT(braking, 0);
    EXPECT_EQ(finishes, 1);
    EXPECT_GT(progressAtTunnel, 40);
    EXPECT_LT(progressAtTunnel, 60);
    EXPECT_FLOAT_EQ(car->Return_TrackProgress(), 100);
    // The counter moves on once more at the finish, so two completed laps leave it at 3.
    EXPECT_EQ(car->Return_CurrentLap(), 3);

    // Ten more seconds without new inputs, in which the car must come to rest by itself after the
    // finish.
    for (int i = 0; i < 60 * 10; ++i) {
        car->Step();
        engine::Engine::RunFrame();
    }
    EXPECT_LT(glm::length(car->rigid->velocity()), 0.01f);
    // `config` is a local, so the static reference to it is dropped before the function returns.
    RaceGameplay_Config::instance.reset();
    engine::Physics::ResetLayerCollisionMatrix();
}

}  // namespace
