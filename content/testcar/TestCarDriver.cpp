/*
 * Each update installs the inputs before stepping the car, and an empty car handle skips both.
 */
#include "content/testcar/TestCarDriver.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, TestCarDriver)

void TestCarDriver::Update() {
    CarGameplay_Controller* c = car.get();
    if (!c) return;
    c->Set_FramesInputs(inputs);
    c->Step();
}
