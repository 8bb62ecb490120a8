/*
 * Show restarts a timer that Step feeds, in seconds, to both curves, writing the pivot's local
 * position and the group's alpha. ForceHide collapses the pivot's scale and leaves the alpha
 * alone.
 */
#include "toolkit/ui_transitions/Visual_MovementFlash.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

void Visual_MovementFlash::Fields(engine::FieldVisitor& v) {
    FlashTween::Fields(v);
    v("pivot", pivot);
    v("canvasGroup", canvasGroup);
    v("unscaledDeltaTime", unscaledDeltaTime);
    v("direction", direction);
    v("movementCurve", movementCurve);
    v("alphaCurve", alphaCurve);
}

void Visual_MovementFlash::Show() {
    // Undoes the zero scale left by ForceHide, without which the movement would run unseen.
    if (pivot) pivot->SetLocalScale({1, 1, 1});
    timer = 0;
    showing = true;
    hiding = false;
}

void Visual_MovementFlash::Hide() {
    timer = 0;
    hiding = true;
    showing = false;
}

void Visual_MovementFlash::ForceHide() {
    if (pivot) pivot->SetLocalScale({0, 0, 0});
}

void Visual_MovementFlash::Step() {
    if (!showing && !hiding) return;
    timer += FrameTime(unscaledDeltaTime);
    if (showing) {
        engine::Vector2 p = direction * movementCurve.Evaluate(timer);
        if (pivot) pivot->SetLocalPosition({p.x, p.y, 0});
        SetAlpha(canvasGroup, alphaCurve.Evaluate(timer));
    }
    // Tested after the pose is written, so the last frame samples the curves at a time past 1.
    if (timer > 1) showing = hiding = false;
}

ENGINE_REGISTER_AS(engine::Component, Visual_MovementFlash, "Visual_MovementFlash")
