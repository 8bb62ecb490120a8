/*
 * Plays show and hide as sequences of FADE_TIME stages, with Step choosing the stage from the
 * timer that Show and Hide reset. SetFills and SetContent write each stage's state, and Show and
 * Hide each clear the other's flag so that one sequence runs at a time. Enable and Disable both
 * drop a running sequence and return to empty fills and hidden content.
 */
#include "toolkit/ui_transitions/Visual_OpenFlash.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"

void Visual_OpenFlash::Fields(engine::FieldVisitor& v) {
    FlashTween::Fields(v);
    v("imageUp", imageUp);
    v("imageDown", imageDown);
    v("imageLeft", imageLeft);
    v("imageRight", imageRight);
    v("flashCanvasGroup", flashCanvasGroup);
    v("canvasGroup", canvasGroup);
    v("unscaledDeltaTime", unscaledDeltaTime);
}

void Visual_OpenFlash::SetFills(float upDown, float leftRight) {
    SetFill(imageUp, upDown);
    SetFill(imageDown, upDown);
    SetFill(imageLeft, leftRight);
    SetFill(imageRight, leftRight);
}

void Visual_OpenFlash::SetContent(float alpha) {
    // With the alpha held to 0 to 1, the exact test below gives input only at full alpha; 0.99
    // still leaves it off.
    alpha = Clamp01(alpha);
    for (const Group& g : canvasGroup) {
        if (!g) continue;
        g->alpha = alpha;
        g->interactable = alpha == 1;
    }
}

void Visual_OpenFlash::Show() {
    SetFills(0, 0);
    SetContent(0);
    SetAlpha(flashCanvasGroup, 1);
    timer = 0;
    showing = true;
    hiding = false;
}

void Visual_OpenFlash::Hide() {
    timer = 0;
    hiding = true;
    showing = false;
}

void Visual_OpenFlash::Step() {
    if (!showing && !hiding) return;
    timer += FrameTime(unscaledDeltaTime);
    const float t = timer, f = FADE_TIME;
    if (showing) {
        if (t <= f) {
            // At t = 0.1 the up and down fills are at 0.5; at t = 0.3 the next stage has them full
            // and left and right at 0.5.
            SetFills(t / f, 0);
            SetContent(0);
            SetAlpha(flashCanvasGroup, 1);
        } else if (t <= 2 * f) {
            SetFills(1, (t - f) / f);
        } else if (t <= 3 * f) {
            float x = (t - f) / (2 * f);
            SetFills(1, 1);
            SetAlpha(flashCanvasGroup, 1 - x);
            SetContent(x);
        } else {
            SetContent(1);
            SetAlpha(flashCanvasGroup, 0);
            showing = false;
        }
        return;
    }
    if (t <= f) {
        float x = t / f;
        SetFills(1, 1);
        SetContent(1 - x);
        SetAlpha(flashCanvasGroup, x);
    } else if (t <= 2 * f) {
        // At t = 0.3 left and right are back to 0.5 while up and down stay full.
        SetFills(1, 1 - (t - f) / f);
        SetContent(0);
        SetAlpha(flashCanvasGroup, 1);
    } else if (t <= 3 * f) {
        SetFills(1 - (t - f) / (2 * f), 0);
    } else {
        SetContent(1);
        SetAlpha(flashCanvasGroup, 0);
        hiding = false;
        // Raised after the flag is cleared, so a handler that calls Show starts a new sequence
        // that nothing here overwrites.
        onHideEnd.Invoke();
    }
}

void Visual_OpenFlash::Enable() {
    FlashTween::Enable();
    Disable();
}

void Visual_OpenFlash::Disable() {
    SetFills(0, 0);
    SetContent(0);
    SetAlpha(flashCanvasGroup, 1);
    showing = hiding = false;
    timer = 0;
}

ENGINE_REGISTER_AS(engine::Component, Visual_OpenFlash, "Visual_OpenFlash")
