#pragma once
// A race put together by hand on a default world: the world's gameplay scene and navigation mesh, cars from
// the test car on the first track's grid, the game mode, result statistics, a computer driver per car (or
// the player's controller), and a frame step in the race manager's order: inputs, then gameplay.

#include <memory>
#include <string>
#include <vector>

#include "engine/nav/NavMeshData.h"
#include "race/gameplay/RaceGameplayCar_Controller.h"
#include "race/gameplay/RaceGameplay_Config.h"
#include "race/gameplay/RaceGameplay_Manager.h"
#include "race/gameplay/RaceGameplay_SceneReferences.h"
#include "race/inputs/RaceInputs_Config.h"
#include "race/inputs/RaceInputs_Manager.h"
#include "tests/support/TestSupport.h"

struct RaceSetup {
    std::string world = "city";
    std::string mode = "Race";
    std::vector<int32_t> tracks{0};
    std::vector<uint8_t> inverse{0};
    int cars = 8;
    // The first car is the player's; it gets the curve-zone player controller unless driven automatically.
    bool playerControl = false;
    std::vector<int32_t> pointsToGetStars{10, 5, 0};
};

class RaceFixture : public testing_support::EngineTest {
public:
    // Tuning for races in tests: rolling-start and slow-motion curves, obstacle rays and racing lines.
    static void TuneConfigs(RaceGameplay_Config& gameplay, RaceInputs_Config& inputs);

protected:
    void SetUp() override;
    void TearDown() override;

    // Loads the world's gameplay scene with its navigation mesh (built once per world and run).
    void LoadWorld(const std::string& world);
    // Loads the world when needed, spawns and wires the cars and initialises the mode and the inputs.
    void StartRace(const RaceSetup& setup);
    // Ends the race the way the race manager does.
    void EndRace();
    // Ends the race and takes its cars, controllers and rules away, so the next race starts clean.
    void ClearRace();
    // One frame of the race manager: inputs (held once the player finished), then the gameplay step.
    void RaceFrame();
    void RunSeconds(float seconds);
    bool RunUntil(const std::function<bool()>& done, float maxSeconds);

    const std::vector<RaceGameplayCar_Controller*>& Cars() const { return refs->allGameplayCars; }
    RaceGameplayCar_Controller* Player() const { return refs->playerGameplayCar; }
    RaceGameplay_RuntimeData& Runtime() const { return *manager->runtimeData; }

    std::unique_ptr<RaceGameplay_Config> gameplayConfig;
    std::unique_ptr<RaceInputs_Config> inputsConfig;
    std::unique_ptr<engine::GameObject> carTemplate;
    std::unique_ptr<RaceGameplay_Manager> manager;
    std::unique_ptr<RaceInputs_Manager> inputs;
    engine::Scene* scene = nullptr;
    RaceGameplay_SceneReferences* refs = nullptr;
    std::string world;
    engine::Handle<engine::GameObject> stepper;
};
