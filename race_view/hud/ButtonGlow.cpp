/*
 * Plays the alpha curve once per Show, adding up frame time until maxValue is reached.
 */
#include "race_view/hud/ButtonGlow.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_AS(engine::Component, ButtonGlow, "ButtonGlow")

void ButtonGlow::Fields(engine::FieldVisitor& v) {
    v("canvasGroup", canvasGroup);
    v("alphaCurve", alphaCurve);
    v("maxValue", maxValue);
}

void ButtonGlow::Update() {
    if (!active) return;
    timer += engine::Time::deltaTime();
    if (canvasGroup) canvasGroup->alpha = alphaCurve.Evaluate(timer);
    // The alpha was set just before, so it stays at the curve's value for this last time.
    if (timer >= maxValue) {
        active = false;
        timer = 0;
    }
}
