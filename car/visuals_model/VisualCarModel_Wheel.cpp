/*
 * Poses one wheel through the car's controller, either spinning it artificially or aligning it.
 * inFakeWheelSpin decides which of the two steps acts, and both do nothing until a car is set.
 */
#include "car/visuals_model/VisualCarModel_Wheel.h"

#include "car/visuals_model/CarVisualsModel_Controller.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, VisualCarModel_Wheel)

void VisualCarModel_Wheel::Set_VisualCar(CarVisualsModel_Controller* car) {
    visualCar = car;
}

void VisualCarModel_Wheel::FakeWheelSpin_Step() {
    if (!inFakeWheelSpin || !visualCar) return;
    // Grows in proportion to itself: 100 with a frame of 0.02 s becomes 102, while a start of 0
    // stays 0.
    fakeSpinForce += fakeSpinForce * engine::Time::deltaTime();
    visualCar->Define_WheelRotate(wheelType, {fakeSpinForce, 0, 0});
}

void VisualCarModel_Wheel::WheelAlign_Step() {
    if (inFakeWheelSpin || !visualCar) return;
    engine::Transform* high = visualCar->Return_WheelHigh(wheelType);
    if (!high) return;
    visualCar->Define_WheelRotation(wheelType, wheelRotation);
    // Left wheels lean the other way from right ones.
    const float side = transform()->localPosition().x < 0 ? -1.0f : 1.0f;
    // Camber turns about the forward axis and caster about the right axis, both around the high
    // point.
    visualCar->Define_WheelRotateAround(wheelType, high->position(), transform()->forward(), side * camber);
    visualCar->Define_WheelRotateAround(wheelType, high->position(), transform()->right(), side * caster);
    // A wheel that cannot steer takes x from the high transform and has y and z set to 0.
    if (!canSteer) visualCar->Define_WheelLocalEulerAngles(wheelType, {high->localEulerAngles().x, 0, 0});
}

void VisualCarModel_Wheel::Fields(engine::FieldVisitor& v) {
    v("visualCar", visualCar);
    v("width", width);
    v("offset", offset);
    v("wheelType", wheelType);
    v("camber", camber);
    v("caster", caster);
    v("canSteer", canSteer);
    v("fakeSpinForce", fakeSpinForce);
}
