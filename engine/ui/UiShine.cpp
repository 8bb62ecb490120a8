/*
 * Sweeps a slanted band across a rectangle. Play rewinds the timer, Update passes frame time to
 * Advance, and PopulateMesh places the band by progress, adding nothing while no sweep is running.
 */
#include "engine/ui/UiShine.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void UiShine::Fields(FieldVisitor& v) {
    Graphic::Fields(v);
    v("duration", duration);
    v("width", width);
    v("slant", slant);
    v("unscaledTime", unscaledTime);
}

void UiShine::Update() { Advance(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void UiShine::Play() {
    time_ = 0;
    playing_ = true;
}

void UiShine::Advance(float dt) {
    if (!playing_) return;
    time_ += dt;
    // With a duration of 0 the sweep ends at the first step.
    if (time_ >= duration) playing_ = false;
}

void UiShine::PopulateMesh(UiMesh& mesh) const {
    RectTransform* rt = rectTransform();
    if (!playing_ || !rt) return;
    const Rect r = rt->rect();
    const float band = r.width * width;
    const float lean = r.height * slant;
    // The band's lower edge travels from wholly left of the rectangle to wholly right of it.
    const float travel = r.width + band + lean;
    // For a 200 by 100 rectangle at x = 0 with the default width and slant, band and lean are both
    // 50, so x0 runs from -100 to 200.
    const float x0 = r.xMin() - band - lean + travel * std::clamp(progress(), 0.0f, 1.0f);
    const Color c = drawnColor();
    const UiVertex a{{x0, r.yMin()}, {0, 0}, c}, b{{x0 + band, r.yMin()}, {1, 0}, c};
    const UiVertex d{{x0 + lean, r.yMax()}, {0, 1}, c}, e{{x0 + lean + band, r.yMax()}, {1, 1}, c};
    // The band is a parallelogram split along the diagonal from a to e.
    mesh.AddTriangleClipped(a, b, e, r);
    mesh.AddTriangleClipped(a, e, d, r);
}

}  // namespace engine::ui

ENGINE_REGISTER_AS(engine::Component, engine::ui::UiShine, "UiShine")
