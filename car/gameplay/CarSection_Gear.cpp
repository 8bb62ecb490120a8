/*
 * Picks gears from engine speed and road speed, and carries out each change over a delay.
 * FixedStep and GearShiftTo both start ChangeGear, which leaves currentGear and direction at their
 * old values until the delay is over. While changingGear is set, FixedStep starts nothing new.
 */
#include "car/gameplay/CarSection_Gear.h"

#include <algorithm>

#include "car/gameplay/CarGameplay_Controller.h"
#include "engine/core/Time.h"

void CarSection_Gear::Fields(engine::FieldVisitor& v) {
    v("gearRatio", gearRatio);
    v("gearSpeeds", gearSpeeds);
    v("finalDriveRatio", finalDriveRatio);
    v("gearShiftUpRPM", gearShiftUpRPM);
    v("gearShiftDownRPM", gearShiftDownRPM);
    v("gearShiftingDelay", gearShiftingDelay);
    v("clutchInertia", clutchInertia);
}

float CarSection_Gear::Return_GearRatio(int gear) const {
    return gear >= 0 && gear < static_cast<int>(gearRatio.size()) ? gearRatio[gear] : 0.0f;
}

float CarSection_Gear::Return_GearSpeed(int gear) const {
    return gear >= 0 && gear < static_cast<int>(gearSpeeds.size()) ? gearSpeeds[gear] : 0.0f;
}

void CarSection_Gear::Step() {
    float t = carControllerV3->currentFramesInputs.throttleInput;
    float dt = engine::Time::deltaTime();
    // Full throttle fills this in one second and half throttle in two; below 0.1 it drains by 1
    // per second.
    launched = std::clamp(launched + (t >= 0.1f ? t * dt : -dt), 0.0f, 1.0f);
}

void CarSection_Gear::FixedStep() {
    if (changingGear) return;
    const CarGameplay_Controller& car = *carControllerV3;
    float rpm = car.carSectionEngine.engineRPM;
    float speed = car.currentSpeed;
    int gear = currentGear;
    int count = static_cast<int>(gearRatio.size());
    if (gear < count - 1 && direction == 1 && rpm >= gearShiftUpRPM && speed >= Return_GearSpeed(gear))
        (void)ChangeGear(gear + 1);
    // Tested on the gear the step began with; with rising shift speeds the two tests never both pass.
    if (gear >= 1 && direction != -1 && (rpm < gearShiftDownRPM || speed < Return_GearSpeed(gear - 1)))
        (void)ChangeGear(gear - 1);
}

engine::Task<> CarSection_Gear::ChangeGear(int _gear) {
    // This section lives inside the car, so after each wait the handle must be tested before any
    // member is touched.
    engine::Handle<CarGameplay_Controller> owner(carControllerV3);
    changingGear = true;
    onGearChangeAction.Invoke(currentGear, _gear);
    float end = engine::Time::simulationTime() + gearShiftingDelay;
    while (engine::Time::simulationTime() < end) {
        co_await engine::NextFrame();
        if (!owner) co_return;  // the car went while the change was under way
    }
    // Reverse is asked for as -1 but stored as gear 0 with direction -1, so currentGear remains a
    // valid index for the ratios.
    currentGear = _gear == -1 ? 0 : _gear;
    direction = NGear ? 0 : (_gear == -1 ? -1 : 1);
    onGearChangeEndAction.Invoke();
    changingGear = false;
}

void CarSection_Gear::GearShiftTo(int _gear) {
    if (_gear < -1 || _gear >= static_cast<int>(gearRatio.size()) || _gear == currentGear) return;
    (void)ChangeGear(_gear);
}
