/*
 * Turns the frame's inputs and the engine and gear state into motor torque, steering and brake
 * torque for the wheels. Initialize counts the powered wheels, and Wheels_FixedStep uses that
 * count as a torque factor, so it has to run first. The wheels themselves apply the speed limit,
 * anti-lock and toe to what they are given.
 */
#include "car/gameplay/CarSection_Wheels.h"

#include <algorithm>

#include "car/gameplay/CarGameplay_Controller.h"

void CarSection_Wheels::Initialize() {
    int count = 0;
    for (auto& h : carControllerV3->allWheelColliders) {
        GameplayCar_Wheel* w = h.get();
        if (!w) continue;
        w->wheelHit.forwardSlip = 0;
        w->wheelHit.sidewaysSlip = 0;
        count += w->canPower ? 1 : 0;
    }
    // Capped because the count is stored in eight bits, where 256 would wrap to 0.
    poweredWheels = static_cast<uint8_t>(std::min(count, 255));
}

void CarSection_Wheels::Wheels_FixedStep() {
    CarGameplay_Controller& car = *carControllerV3;
    const GameplayCar_Inputs& in = car.currentFramesInputs;
    const CarSection_Engine& eng = car.carSectionEngine;
    const CarSection_Gear& gear = car.carSectionGear;
    float brake = eng.brakeTorque;
    // The engine's torque and the gear's ratio are the same for every powered wheel of the step: looked
    // up at the first one.
    float engineTorque = 0, gearRatio = 0;
    bool lookedUp = false;
    for (auto& h : car.allWheelColliders) {
        GameplayCar_Wheel* w = h.get();
        if (!w || !w->wheelCollider) continue;
        _tempWheel = w;
        float torque = 0;
        if (w->canPower) {
            if (!lookedUp) {
                engineTorque = eng.engineTorqueCurve.Evaluate(eng.engineRPM);
                gearRatio = gear.Return_GearRatio(gear.currentGear);
                lookedUp = true;
            }
            float t = in.throttleInput;
            // Throttle enters as t * (t + 1), so half throttle gives 0.75 and full throttle 2.
            // Engine torque 300, ratio 10, final drive 0.95, full forward throttle, clutch
            // engaged, multiplier 1 and four powered wheels give 22800 for each wheel.
            torque = (1 - in.clutchInput) * engineTorque * gearRatio * gear.finalDriveRatio *
                     static_cast<float>(gear.direction) * t * w->powerMultiplier * (t + 1) *
                     std::max(1.0f, static_cast<float>(poweredWheels));
        }
        w->ApplyMotorTorque(torque);
        if (w->canSteer)
            w->ApplySteering(w->steeringMultiplier * in.steerInput, car.carSectionSteeringWheel.steerAngle);
        else
            w->ApplySteering(0, 0);
        bool braked = true;
        // The handbrake takes precedence: above 0.5 the brake pedal is not looked at.
        if (in.handbrakeInput > 0.5f) {
            if (w->canHandbrake) w->ApplyBrakeTorque(in.handbrakeInput * brake * w->handbrakeMultiplier);
        } else if (in.brakeInput >= 0.05f) {
            if (w->canBrake) w->ApplyBrakeTorque(in.brakeInput * brake * w->brakingMultiplier);
        } else {
            braked = false;
        }
        // While ESPAct is set the torque is left alone, so that stability braking from the wheel's
        // ESP_Step is not wiped.
        if (!braked && !car.ESPAct) w->ApplyBrakeTorque(0);
        if (!w->canBrake) w->ApplyBrakeTorque(0);
    }
    _tempWheel = nullptr;
}

// Not a plain read: each query also refreshes the wheel's cached ground material.
bool CarSection_Wheels::Return_TouchingDirt() const {
    int dirt = 0;
    for (auto& h : carControllerV3->allWheelColliders)
        if (GameplayCar_Wheel* w = h.get()) {
            int g = w->Return_GroundMaterialIndex();
            dirt += g == 1 || g == 5 ? 1 : 0;
        }
    return dirt > 1;
}
