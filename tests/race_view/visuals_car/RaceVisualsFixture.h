#pragma once
// Headless races on the built default content with the car visuals switched on: the runner's published
// race content, the car visuals' configuration, the null renderer, and set-ups whose cars are cars of the
// default list (so each has its bundle). A fake sound rig stands in for race audio, which this build has
// not got: it is pooled like the real one and goes back to its pool when the car leaves.
#include <memory>
#include <string>
#include <vector>

#include "apps/race_runner/RaceRunnerContent.h"
#include "content/race_visuals/RaceVisualsContent.h"
#include "engine/core/GameObject.h"
#include "race/general/RaceInitializeData.h"
#include "race/presentation/IRaceAudioCar_Config.h"
#include "race/presentation/IRaceAudioCar_Controller.h"
#include "tests/support/TestSupport.h"

namespace visuals_test {

class FakeAudioRig : public IRaceAudioCar_Controller {
public:
    int initialized = 0;
    bool user = false;
    void Initialize(const std::string&, float, float, bool, const std::string&, bool _user) override {
        ++initialized;
        user = _user;
    }
    void Deactivate() override;
    void StepCoordinates(engine::Vector3, engine::Vector3) override {}
    void Engine_Start_PlaySFX() override {}
    void Set_EngineRunning(bool) override {}
    void Set_CurrentSpeed(int) override {}
    void Set_RPM(float) override {}
    void OnGearChange(int, int) override {}
    void OnGearChangeEnd() override {}
    void Set_ThrottleInputs(float) override {}
    void CollisionEnter(const engine::Collision&, float, const std::string&) override {}
    void CollisionExit(const engine::Collision&) override {}
    void Destroy() override {}
    void OnActivateDraft(uint8_t) override {}
    void OnStopDraft() override {}
    void OnRespawn() override {}
    void OnBraking(bool) override {}
    void OnNitro(bool) override {}
    void OnHeavyNitro(bool) override {}
};

class RaceVisualsTest : public testing_support::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The runner's seeded set-up on `world`, its cars renamed after the cars of the default list.
    static RaceInitializeData Setup(const std::string& world = "city", uint32_t seed = 3);
    // Loads the race up to its activation; false when it did not load.
    static bool Load(const RaceInitializeData& setup);
    // Tears the race down the way the shell does when a race is left.
    static void EndRace();
    // Sets every car-visual switch (and the car audio's) on or off.
    static void Switches(bool on);

    std::unique_ptr<RaceRunnerContent> content;
    std::unique_ptr<RaceVisualsContent> visuals;
    std::unique_ptr<engine::GameObject> audioTemplate;
    std::unique_ptr<IRaceAudioCar_Config> audioConfig;
};

}  // namespace visuals_test
