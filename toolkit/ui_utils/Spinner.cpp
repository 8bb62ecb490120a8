/*
 * Scales the turn by the frame time, so speed does not depend on frame rate: 30 degrees per second
 * over 0.02 s turns 0.6 degrees.
 */
#include "toolkit/ui_utils/Spinner.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

void Spinner::Fields(engine::FieldVisitor& v) {
    v("speed", speed);
    v("unscaledDeltaTime", unscaledDeltaTime);
}

void Spinner::Step_Rotate() {
    float dt = unscaledDeltaTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    transform()->Rotate({0, 0, speed * dt});
}

ENGINE_REGISTER_AS(engine::Component, Spinner, "Spinner")
