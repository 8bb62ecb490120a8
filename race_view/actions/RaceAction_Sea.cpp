/*
 * Sets the water's height from a curve in each base step and starts the curve again after its last
 * key. Start fixes both the resting position and the curve, so it has to run before the first
 * step.
 */
#include "race_view/actions/RaceAction_Sea.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, RaceAction_Sea)

engine::AnimationCurve RaceAction_Sea::ScriptedCurve() {
    engine::AnimationCurve c;
    for (auto [time, value] : {std::pair{0.0f, 0.0f}, {0.6f, 0.3f}, {2.7f, 2.0f}, {4.8f, 0.3f}, {5.4f, 0.0f}})
        c.AddKey(time, value);
    // Smoothing waits until all five keys are in, so that each tangent is worked out with its
    // final neighbours.
    for (int i = 0; i < c.length(); ++i) c.SmoothTangents(i, SCRIPTED_CURVE_SMOOTH_STRENGTH);
    return c;
}

void RaceAction_Sea::Start() {
    initialPosition = transform()->position();
    scriptedCurve = ScriptedCurve();
    targetCurve = useSpecificCurve ? specificCurve : scriptedCurve;
}

void RaceAction_Sea::Base_Step() {
    // The height is added to the resting position, not to the current one, so errors do not build
    // up over the cycles.
    transform()->SetPosition(initialPosition + engine::Vector3{0, targetCurve.Evaluate(timer), 0});
    timer += engine::Time::deltaTime();
    // The built-in curve ends at 5.4 s. A curve without keys gives 0, which avoids reading the
    // last element of an empty list.
    const float end = targetCurve.length() > 0 ? targetCurve.keys.back().time : 0;
    if (timer > end) timer = 0;
}

void RaceAction_Sea::Fields(engine::FieldVisitor& v) {
    RaceAction::Fields(v);
    v("useSpecificCurve", useSpecificCurve);
    v("specificCurve", specificCurve);
}
