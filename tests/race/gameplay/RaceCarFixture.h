#pragma once
// A headless race on the flat test ground: straight tracks of waypoints as lap slots, the gameplay
// configuration and runtime record, and race cars built from the test car with their sections wired the
// way the per-car wiring connects them.

#include <memory>
#include <string>
#include <vector>

#include "content/testcar/TestCar.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "race/gameplay/CarSkill_Active_Nitro.h"
#include "race/gameplay/RaceGameplayCar_Controller.h"
#include "race/gameplay/RaceGameplay_Config.h"
#include "race/gameplay/RaceGameplay_RuntimeData.h"
#include "race/gameplay/RaceGameplay_SceneReferences.h"
#include "race/gameplay_track/GameplayTrack_Controller.h"
#include "tests/support/TestSupport.h"

// Steps a race car every frame with its own input record, the way the gameplay manager and inputs do.
class RaceCarDriver : public engine::Component {
public:
    engine::Handle<RaceGameplayCar_Controller> car;
    GameplayCar_Inputs inputs;
    void Update() override;
};

class RaceCarFixture : public testing_support::EngineTest {
public:
    // The set-up record of a car with the tuned test stats and, when `nitro`, a nitro skill in slot A.
    static RaceInitializeData_Car CarData(bool player, bool playerTeam, bool nitro = false);
    // The per-car connections of the car's own handlers, in the race wiring's order.
    static void Wire(RaceGameplayCar_Controller& car);
    // The test car's template with the race car in place of the physics car, its slipstream box and its
    // track-zone trigger.
    static std::unique_ptr<engine::GameObject> BuildRaceCarTemplate();
    // Slipstream boxes meet only car bodies, and zone boxes never meet each other.
    static void SeparateRaceLayers();

protected:
    static constexpr float kSpacing = 20;

    void SetUp() override;
    void TearDown() override;

    // A straight track as lap slot `slot`: `count` waypoints `kSpacing` m apart from `origin` along the
    // heading `yaw`; waypoint `finish` (if any) is the finish waypoint.
    GameplayTrack_Controller* AddTrack(engine::Vector3 origin, float yaw, int count, int finish = -1);
    // A zone box across the track of slot `slot`, at `along` metres from its first waypoint.
    Kestrix_Zone_Data* AddZone(int slot, float along, float length, bool exit);
    // A race car placed, wired, built and initialised for `laps` slots, driven at full throttle.
    RaceGameplayCar_Controller* Spawn(engine::Vector3 at, float yaw, const RaceInitializeData_Car& data,
                                      int laps = 1);
    void RunSeconds(float s) { engine::Engine::RunFrames(static_cast<int>(s * 60 + 0.5f)); }
    RaceCarDriver* DriverOf(RaceGameplayCar_Controller* car) const;
    // Sets the body's velocity along the car's heading.
    static void SetSpeed(RaceGameplayCar_Controller* car, float kmh);
    engine::Vector3 TrackPoint(int slot, float along, float side = 0) const;

    engine::Scene* scene = nullptr;
    std::unique_ptr<TestGround> ground;
    std::unique_ptr<engine::GameObject> carTemplate;
    std::unique_ptr<RaceGameplay_Config> config;
    std::unique_ptr<RaceGameplay_RuntimeData> runtime;
    RaceGameplay_SceneReferences* refs = nullptr;
    std::vector<GameplayTrack_Controller*> tracks;
    std::vector<RaceCarDriver*> drivers;
};
