/*
 * Runs a timed wipe in which two fills close, a mid-point event fires, and the fills open again.
 * `Show` and `Hide` share `Begin`, which resets the state, and `Step` then moves through the
 * phases by the timer. The content's alpha switches while the wipe is opening rather than fading.
 */
#include "toolkit/ui_transitions/Visual_Body.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"

void Visual_Body::Fields(engine::FieldVisitor& v) {
    FlashTween::Fields(v);
    v("imageLeft", imageLeft);
    v("imageRight", imageRight);
    v("flashCanvasGroup", flashCanvasGroup);
    v("canvasGroup", canvasGroup);
    v("unscaledDeltaTime", unscaledDeltaTime);
}

void Visual_Body::SetFills(float amount) {
    SetFill(imageLeft, amount);
    SetFill(imageRight, amount);
}

void Visual_Body::SetFlashBlocking(bool blocking) {
    if (!flashCanvasGroup) return;
    flashCanvasGroup->interactable = blocking;
    flashCanvasGroup->blocksRaycasts = blocking;
}

void Visual_Body::Begin(bool show) {
    animating = true;
    showing = show;
    timer = 0;
    // True means the mid-point step is still to come.
    doneMiddleFrame = true;
    SetFills(0);
    // The flash layer takes pointer hits for the length of the wipe.
    SetFlashBlocking(true);
    SetAlpha(canvasGroup, show ? 0 : 1);
}

void Visual_Body::Show() { Begin(true); }
void Visual_Body::Hide() { Begin(false); }

void Visual_Body::Step() {
    if (!animating) return;
    timer += FrameTime(unscaledDeltaTime);
    if (timer <= FADE_TIME) {
        // At 0.1 of 0.2 seconds the fills stand at a half.
        SetFills(timer / FADE_TIME);
        SetAlpha(canvasGroup, showing ? 0 : 1);
    } else if (doneMiddleFrame) {
        // The mid-point always gets a step of its own, however long the frame was.
        doneMiddleFrame = false;
        SetFills(1);
        (showing ? onBodyShowMid : onBodyHideMid).Invoke();
    } else if (timer <= 2 * FADE_TIME) {
        // The timer kept running through the mid-point, so opening can begin part-way: at 0.3
        // seconds the fills are back to a half. Past 0.4 this phase is skipped.
        SetFills(1 - (timer - FADE_TIME) / FADE_TIME);
        SetAlpha(canvasGroup, showing ? 1 : 0);
    } else {
        animating = false;
        SetFills(0);
        SetAlpha(canvasGroup, showing ? 1 : 0);
        (showing ? onBodyShowClose : onBodyHideClose).Invoke();
        SetFlashBlocking(false);
    }
}

void Visual_Body::Initialize() {
    SetFills(0);
    SetFlashBlocking(false);
    SetAlpha(canvasGroup, 0);
}

void Visual_Body::Enable() {
    FlashTween::Enable();
    animating = false;
    timer = 0;
}

void Visual_Body::Disable() {
    animating = false;
    timer = 0;
}

ENGINE_REGISTER_AS(engine::Component, Visual_Body, "Visual_Body")
