/*
 * Keeps the settings and latest physics readings of one drawn wheel and uses them once per Step.
 * The setters only store values, so the pose, contact and mode flags meant for a frame have to be
 * set before Step is called for it.
 */
#pragma once
// One visible wheel of a car model: copies its physics wheel's pose and adds camber, caster and the
// start animation's fake spin.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/WheelHit.h"

class CarVisualsModel_Controller;

class VisualCarModel_Wheel : public engine::Component {
public:
    engine::Handle<CarVisualsModel_Controller> visualCar;
    float width = 0.275f;
    float offset = 0.05f;
    // 0 rear right, 1 rear left, 2 front right, 3 front left.
    uint8_t wheelType = 0;
    float camber = 0;
    float caster = 0;
    bool canSteer = false;
    bool inFakeWheelSpin = false;
    float fakeSpinForce = 2.75f;
    engine::WheelHit wheelHit;
    bool isFakeDrifting = false;
    engine::Vector3 wheelPosition{0, 0, 0};
    engine::Quaternion wheelRotation{1, 0, 0, 0};

    void Initialize() {}
    void Set_WheelCoordinates(engine::Vector3 position, engine::Quaternion rotation) {
        wheelPosition = position;
        wheelRotation = rotation;
    }
    void Set_WheelHit(const engine::WheelHit& hit) { wheelHit = hit; }
    void FakeWheelSpin_Step();
    void WheelAlign_Step();
    // The fake spin runs first and the alignment second, so WheelAlign_Step sees whatever the spin
    // step changed in this same frame.
    void Step() {
        FakeWheelSpin_Step();
        WheelAlign_Step();
    }
    // Types 0 and 1 are the rear pair. The default type is 0, so a wheel whose type was never set
    // also answers true.
    bool Return_CanPower() const { return wheelType == 0 || wheelType == 1; }
    void Set_VisualCar(CarVisualsModel_Controller* car);
    void Set_WheelType(uint8_t type) { wheelType = type; }
    void Set_Camber(float value) { camber = value; }
    void Set_Caster(float value) { caster = value; }
    void Set_CanSteer(bool value) { canSteer = value; }
    void SetFakeWheelSpin(bool value) { inFakeWheelSpin = value; }
    void Set_IsFakeDrifting(bool value) { isFakeDrifting = value; }

    void Fields(engine::FieldVisitor& v) override;
};
