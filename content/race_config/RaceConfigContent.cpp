#include "content/race_config/RaceConfigContent.h"

#include "content/testracecar/TestRaceCar.h"
#include "engine/physics/Physics.h"
#include "race/gameplay/RaceGameplayCar_Controller.h"
#include "race/gameplay/RaceGameplay_Config.h"
#include "race/inputs/RaceInputs_Config.h"
#include "race/race/Car_Controller.h"

void RaceConfigContent::AuthorGameplay(RaceGameplay_Config& config) {
    config.groundLayerMask = 1 << kGroundLayer;
    config.obstacleLayers = (1 << kCarLayer) | (1 << kObstacleLayer);
    // The race's time curves: full speed through the countdown, short slow motions at a close finish and
    // after a crash. An empty curve would read as a time scale of 0 and freeze the race.
    const float countdown = config.initialCountdownTime;
    config.startSlowdownCurve = engine::AnimationCurve::Constant(0, countdown, 1);
    config.timeScaleCurve = engine::AnimationCurve::Linear(0, 0.4f, 1.5f, 1);
    config.gameplaySlowdownCurve = engine::AnimationCurve::Linear(0, 0.3f, 1, 1);
}

void RaceConfigContent::AuthorInputs(RaceInputs_Config& config) {
    // The computer drivers' feelers: straight ahead, then two pairs to the sides, shorter as they open.
    config.anglesOfRaycasts = {0, -25, 25, -50, 50};
    config.lengthOfRaycasts = {18, 12, 12, 6, 6};
    config.strengthOfRaycasts = {0.5f, 0.6f, -0.6f, 0.8f, -0.8f};
    config.lerpProgressNoise = {engine::AnimationCurve::Constant(0, 1, 0), engine::AnimationCurve::Constant(0, 1, -0.1f),
                                engine::AnimationCurve::Constant(0, 1, 0.1f)};
}

void RaceConfigContent::SetLayerCollisions() {
    for (int layer = 0; layer < 32; ++layer)
        if (layer != kCarLayer && layer != kRespawnLayer) engine::Physics::IgnoreLayerCollision(kSlipstreamLayer, layer);
    engine::Physics::IgnoreLayerCollision(kTriggerLayer, kTriggerLayer);
}

std::unique_ptr<engine::GameObject> RaceConfigContent::BuildCarTemplate() {
    std::unique_ptr<engine::GameObject> t = TestRaceCar::BuildTemplate();
    t->AddComponent<Car_Controller>()->gameplayCar = t->GetComponent<RaceGameplayCar_Controller>();
    return t;
}
