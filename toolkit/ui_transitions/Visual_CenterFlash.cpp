/*
 * Plays a two-phase transition between fills, a flash layer and the content. `Show` and `Hide`
 * restart the timer and set one of two exclusive flags, and `Step` derives every value from the
 * elapsed time. Once a run ends, its flag drops and further steps do nothing.
 */
#include "toolkit/ui_transitions/Visual_CenterFlash.h"

#include "engine/core/TypeRegistry.h"

void Visual_CenterFlash::Fields(engine::FieldVisitor& v) {
    FlashTween::Fields(v);
    v("imageA", imageA);
    v("imageB", imageB);
    v("flashCanvasGroup", flashCanvasGroup);
    v("canvasGroup", canvasGroup);
    v("unscaledDeltaTime", unscaledDeltaTime);
    v("horizontal", horizontal);
}

void Visual_CenterFlash::Set(float fills, float content, float flash) {
    SetFill(imageA, fills);
    SetFill(imageB, fills);
    SetAlpha(canvasGroup, content);
    SetAlpha(flashCanvasGroup, flash);
}

void Visual_CenterFlash::Show() {
    timer = 0;
    showing = true;
    hiding = false;
}

void Visual_CenterFlash::Hide() {
    timer = 0;
    hiding = true;
    showing = false;
}

void Visual_CenterFlash::Step() {
    if (!showing && !hiding) return;
    timer += FrameTime(unscaledDeltaTime);
    float t = timer;
    if (showing) {
        if (t <= FADE_TIME) {
            Set(t / FADE_TIME, 0, 1);
        } else if (t <= 2 * FADE_TIME) {
            float u = Clamp01((t - FADE_TIME) / FADE_TIME);
            // Flash and content alphas add up to 1: at 0.3 seconds both are 0.5.
            Set(1, u, 1 - u);
        } else {
            SetAlpha(canvasGroup, 1);
            SetAlpha(flashCanvasGroup, 0);
            showing = false;
        }
        return;
    }
    // Hiding first raises the flash over the full content, then drops the content and shrinks the
    // fills, so at 0.3 seconds they are at a half.
    if (t <= FADE_TIME) {
        Set(1, 1, t / FADE_TIME);
    } else if (t <= 2 * FADE_TIME) {
        Set(1 - (t - FADE_TIME) / FADE_TIME, 0, 1);
    } else {
        Set(0, 0, 0);
        hiding = false;
    }
}

void Visual_CenterFlash::Initialize() {
    SetFill(imageA, 0);
    SetFill(imageB, 0);
    SetAlpha(canvasGroup, 0);
}

void Visual_CenterFlash::Enable() {
    FlashTween::Enable();
    // This leaves the flags and timer alone, so a show begun just above still runs, from empty
    // fills.
    Initialize();
}

ENGINE_REGISTER_AS(engine::Component, Visual_CenterFlash, "Visual_CenterFlash")
