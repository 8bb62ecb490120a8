/*
 * Samples the curve with a timer that returns to zero past the last key, and applies the value as
 * a uniform local scale; Start must run first to find that loop length.
 */
#include "race_view/hud/Grower.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "race_view/hud/HudTools.h"

ENGINE_REGISTER_AS(engine::Component, Grower, "Grower")

void Grower::Fields(engine::FieldVisitor& v) { v("animationCurve", animationCurve); }

void Grower::Start() { maxTime = animationCurve.keys.empty() ? 0 : animationCurve.keys.back().time; }

void Grower::Update() {
    timer += hud::RealDelta();
    if (timer > maxTime) timer = 0;
    const float s = animationCurve.Evaluate(timer);
    transform()->SetLocalScale({s, s, s});
}
