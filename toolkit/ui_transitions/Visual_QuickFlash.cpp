/*
 * Show arms a timer that Step runs through a stretch of the pivot, a short hold and a cross-fade
 * from the flash group to the content groups. Step disarms itself once the flash alpha reaches 0.
 */
#include "toolkit/ui_transitions/Visual_QuickFlash.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"

void Visual_QuickFlash::Fields(engine::FieldVisitor& v) {
    FlashTween::Fields(v);
    v("pivot", pivot);
    v("flashCanvasGroup", flashCanvasGroup);
    v("canvasGroup", canvasGroup);
}

void Visual_QuickFlash::Show() {
    SetAlpha(flashCanvasGroup, 1);
    SetAlpha(canvasGroup, 0);
    timer = 0;
    show = true;
}

void Visual_QuickFlash::ForceHide() {
    show = false;
    timer = 0;
}

void Visual_QuickFlash::Initialize() {
    SetAlpha(flashCanvasGroup, 0);
    SetAlpha(canvasGroup, 0);
}

void Visual_QuickFlash::Enable() {
    FlashTween::Enable();
    Initialize();
}

void Visual_QuickFlash::Step() {
    if (!show) return;
    timer += engine::Time::deltaTime();  // always on the game's clock
    if (pivot) pivot->SetLocalScale({Clamp01(timer / GROW_DURATION), 1, 1});
    if (timer < GROW_DURATION) return;
    // From 0.2 to 0.3 s this runs from -1 to 0 and the clamps hold the flash at 1 and the content
    // at 0. The cross-fade follows until 0.4 s; at 0.35 s both are at 0.5.
    float y = (timer - (GROW_DURATION + FADE_DURATION)) / FADE_DURATION;
    float flash = Clamp01(1 - y);
    SetAlpha(flashCanvasGroup, flash);
    SetAlpha(canvasGroup, Clamp01(y));
    if (flash == 0) {
        show = false;
        timer = 0;
        SetAlpha(flashCanvasGroup, 0);
        SetAlpha(canvasGroup, 1);
    }
}

ENGINE_REGISTER_AS(engine::Component, Visual_QuickFlash, "Visual_QuickFlash")
