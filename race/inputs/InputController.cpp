/*
 * Runs one frame of input for a car. Step lets the derived controller fill the record, eases the
 * clutch toward its target, applies the overrides and hands the record to the car. The order
 * matters, because the overrides must have the last word over both the calculation and the clutch.
 * Nothing runs once the car is gone.
 */
#include "race/inputs/InputController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "race/gameplay/RaceGameplayCar_Controller.h"
#include "race/gameplay/RaceGameplay_RuntimeData.h"

void InputController::Initialize(RaceGameplayCar_Controller* car, const std::string& gameMode, bool _ftue,
                                 const std::vector<int32_t>&) {
    thisGameplayCar = car;
    // The raw pointer does not turn null when the car is destroyed; this handle is what CarAlive
    // relies on to notice it.
    carHandle_ = car;
    ftue = _ftue;
    tutorial = gameMode == "Tutorial";
}

void InputController::Step() {
    if (!CarAlive()) return;
    CalculateInputValues_Step();
    Clutch_Step();
    GeneralPostCalculate_Step();
    Hand_InputsToCar();
}

void InputController::Hand_InputsToCar() {
    if (CarAlive()) thisGameplayCar->Set_FramesInputs(inputs);
}

void InputController::Clutch_Step() {
    RaceGameplayCar_Controller& car = *thisGameplayCar;
    const CarSection_Gear& gear = car.carSectionGear;
    // The share of the remaining gap closed per call: with a step of 0.02 s it is 0.1. The clamp
    // keeps a long step from overshooting the target.
    const float k = engine::math::Clamp01(engine::Time::fixedDeltaTime() * 5);
    float& clutch = inputs.clutchInput;
    if (gear.currentGear != 0) {
        clutch += ((gear.changingGear ? 1.0f : 0.0f) - clutch) * k;
    } else if (gear.launched >= 0.25f) {
        const float first = gear.gearSpeeds.empty() || gear.gearSpeeds[0] == 0 ? 1.0f : gear.gearSpeeds[0];
        const float t =
            engine::math::Clamp01(car.carSectionEngine.engineRPM /
                                  std::max(car.carSectionEngine.Return_PoweredWheels(), 1.0f) / first);
        // Without throttle the target is 1. At full throttle it runs from clutchInertia down to 0
        // as t rises to 1.
        const float target = 1 + std::min(std::abs(inputs.throttleInput), 1.0f) *
                                     (engine::math::Lerp(gear.clutchInertia, 0, t) - 1);
        clutch += (target - clutch) * k;
    } else if (car.currentSpeed > 0) {
        clutch += (1 / car.currentSpeed - clutch) * k;
    } else {
        // Standing still the wanted clutch is unbounded; the record's range makes it fully open.
        clutch = 1;
    }
    if (car.carSectionEngine.cutGas || inputs.handbrakeInput >= 0.1f) clutch = 1;
    if (gear.NGear) clutch = 1;
}

void InputController::GeneralPostCalculate_Step() {
    RaceGameplayCar_Controller& car = *thisGameplayCar;
    GameplayCar_Inputs& in = inputs;
    if (car.carSectionGear.changingGear || car.carSectionEngine.cutGas || car.currentSpeed > car.statMaxSpeed)
        in.throttleInput = 0;
    if (car.Return_InNoThrottleZone()) in.throttleInput = 0;
    // The swap follows the throttle cuts, so out of direction 1 a cut value ends up in brakeInput.
    if (car.carSectionGear.direction != 1) std::swap(in.throttleInput, in.brakeInput);
    if (car.Return_ReachEnd()) in.steerInput = 0;
    const RaceGameplay_RuntimeData* runtime = RaceGameplay_RuntimeData::instance;
    // The countdown is tested first, so it wins over loss of control. Both branches replace the
    // pedals and steering set above but leave the skill inputs alone.
    if (runtime && runtime->inCountDown) {
        in.steerInput = 0, in.clutchInput = 0, in.throttleInput = 1, in.brakeInput = 0, in.handbrakeInput = 0;
    } else if (!car.Return_CanControl() || car.Return_StopBehaviour()) {
        in.throttleInput = 0, in.brakeInput = 1, in.handbrakeInput = 1, in.steerInput = 0, in.clutchInput = 0;
    }
    in.Clamp();
}
