/*
 * Runs a timer up and down between 0 and 1 and maps it to an angle on one local axis.
 */
#include "race_view/actions/RaceAction_RotateLoop.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, RaceAction_RotateLoop)

void RaceAction_RotateLoop::Base_Step() {
    // A swing of no length jumps from end to end.
    const float step = speed > 0 ? engine::Time::deltaTime() / speed : 1;
    // The timer may pass an end by part of a step before it turns. With the defaults, 0 and
    // falling, the first step goes below 0, shows `minAngle` and sets it rising.
    if (rising) {
        timer += step;
        if (timer >= 1) rising = false;
    } else {
        timer -= step;
        if (timer <= 0) rising = true;
    }
    engine::Vector3 e = transform()->localEulerAngles();
    // Only the chosen component changes; the clamp hides the overshoot. From -45 to 45, a timer of
    // 0.25 gives -22.5.
    e[static_cast<int>(axis)] = minAngle + (maxAngle - minAngle) * engine::math::Clamp01(timer);
    transform()->SetLocalEulerAngles(e);
}

void RaceAction_RotateLoop::Fields(engine::FieldVisitor& v) {
    RaceAction::Fields(v);
    v("speed", speed);
    v("minAngle", minAngle);
    v("maxAngle", maxAngle);
    v("axis", axis);
    v("timer", timer);
    v("rising", rising);
}
