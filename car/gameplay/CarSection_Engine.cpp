/*
 * Works out the engine speed in two stages: engineRPMRaw chases a target made from throttle,
 * clutch and wheel speed, and engineRPM follows it more slowly. The gear section shifts on
 * engineRPM, and an upward shift lowers both values through OnGearChange. FixedStep also writes
 * the car's currentSpeed, so it has to run before whatever reads that speed.
 */
#include "car/gameplay/CarSection_Engine.h"

#include <algorithm>
#include <cmath>

#include "car/gameplay/CarGameplay_Controller.h"
#include "engine/core/Time.h"

void CarSection_Engine::Fields(engine::FieldVisitor& v) {
    v("engineTorqueCurve", engineTorqueCurve);
    v("minEngineRPM", minEngineRPM);
    v("maxEngineRPM", maxEngineRPM);
    v("gearIncreaseRpmDropMultiplier", gearIncreaseRpmDropMultiplier);
    v("brakeTorque", brakeTorque);
    v("engineInertia", engineInertia);
}

void CarSection_Engine::Step() {
    stepRpmAction.Invoke(engineRPM);
}

void CarSection_Engine::FixedStep() {
    CarGameplay_Controller& car = *carControllerV3;
    engine::Rigidbody* rb = car.rigid.get();
    car.currentSpeed = rb ? glm::length(rb->velocity()) * 3.6f : 0.0f;
    const GameplayCar_Inputs& in = car.currentFramesInputs;
    float t = in.throttleInput, c = in.clutchInput;
    float wheels = Return_TotalWheelsRPM() / Return_PoweredWheels();
    float ratio = car.carSectionGear.Return_GearRatio(car.carSectionGear.currentGear);
    float top = maxEngineRPM + 500;
    // The clutch input blends two sources. With limits of 1000 and 8000, full throttle at clutch 1
    // aims for 8500 whatever the wheels do; at clutch 0 the throttle drops out, and wheels at 500
    // RPM with a total ratio of 10 give 6000.
    float target = minEngineRPM + std::clamp(t * c, 0.0f, 1.0f) * (top - minEngineRPM) +
                   (1 - c) * wheels * car.carSectionGear.finalDriveRatio * ratio;
    // One critically damped smoothing step toward the target, from rest every step.
    float smooth =
        (engineInertia + c / 5 * engineInertia) * (maxEngineRPM != 0 ? engineRPM / maxEngineRPM : 0.0f);
    // The smoothing time is 0 when engineRPM is 0; this floor keeps the division below finite.
    smooth = std::max(smooth, 0.0001f);
    float dt = engine::Time::fixedDeltaTime();
    float x = 2 / smooth * dt;
    float keep = (1 + x) / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    // keep is the share of the gap left after the step: a smoothing time of 0.04 and a step of
    // 0.02 give x = 1 and keep about 0.74.
    engineRPMRaw = target + (engineRPMRaw - target) * keep;
    engineRPMRaw = std::clamp(engineRPMRaw, 0.0f, std::max(0.0f, top));
    engineRPM += (engineRPMRaw - engineRPM) * std::clamp(dt, 0.0f, 1.0f);
}

void CarSection_Engine::StartEngine() {
    if (engineRunning) return;
    engineRunning = true;
    onEngineRunningAction.Invoke(true);
}

void CarSection_Engine::KillEngine() {
    engineRunning = false;
    onEngineRunningAction.Invoke(false);
}

void CarSection_Engine::OnDeath() {
    KillEngine();
    cutGas = true;
}

void CarSection_Engine::OnInitialCountdownStart() {
    onEngineStartAction.Invoke();
}

void CarSection_Engine::OnGearChange(int _oldGear, int _newGear) {
    if (_oldGear >= _newGear) return;
    const CarSection_Gear& gear = carControllerV3->carSectionGear;
    float from = gear.Return_GearRatio(_oldGear);
    // Avoids dividing by zero, which also covers leaving gear -1, whose ratio reads as 0.
    if (from == 0) return;
    // From ratio 4 to 2 with the multiplier 0.45 the factor is 0.225, so 8000 RPM falls to 1800.
    float factor = gear.Return_GearRatio(_newGear) / from * gearIncreaseRpmDropMultiplier;
    engineRPMRaw *= factor;
    engineRPM *= factor;
}

float CarSection_Engine::Return_TotalWheelsRPM() const {
    float sum = 0;
    for (auto& h : carControllerV3->allWheelColliders)
        if (GameplayCar_Wheel* w = h.get(); w && w->canPower && w->wheelCollider)
            sum += std::fabs(w->wheelCollider->rpm());
    return sum;
}

float CarSection_Engine::Return_PoweredWheels() const {
    // At least 1, so that averaging over a car without driven wheels does not divide by zero.
    return std::max(1.0f, static_cast<float>(carControllerV3->carSectionWheels.poweredWheels));
}
