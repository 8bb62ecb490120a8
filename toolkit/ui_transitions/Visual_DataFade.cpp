/*
 * Show and Hide only arm a flag and reset the timer; Step then drives the fill through two phases
 * with Phase until End settles the panel. The content's alpha switches at the start of the second
 * phase, when the fill is at its fullest.
 */
#include "toolkit/ui_transitions/Visual_DataFade.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"

void Visual_DataFade::Fields(engine::FieldVisitor& v) {
    FlashTween::Fields(v);
    v("image", image);
    v("canvasGroup", canvasGroup);
    v("unscaledDeltaTime", unscaledDeltaTime);
    v("horizontal", horizontal);
    v("doSpecificFadeTime", doSpecificFadeTime);
    v("specificFadeTime", specificFadeTime);
}

void Visual_DataFade::Phase(int origin, float fill) {
    if (!image) return;
    image->fillOrigin = origin;
    image->SetFillAmount(fill);
    image->raycastTarget = true;  // the sweep catches taps while it runs
}

// Empties the fill and lets taps through again, which Phase had blocked.
void Visual_DataFade::End(float content) {
    SetAlpha(canvasGroup, content);
    SetFill(image, 0);
    if (image) image->raycastTarget = false;
    showing = hiding = false;
}

void Visual_DataFade::Show() {
    SetAlpha(canvasGroup, 0);
    SetFill(image, 0);
    timer = 0;
    showing = true;
    hiding = false;
}

void Visual_DataFade::Hide() {
    SetAlpha(canvasGroup, 1);
    SetFill(image, 0);
    timer = 0;
    hiding = true;
    showing = false;
}

void Visual_DataFade::Step() {
    if (!showing && !hiding) return;
    timer += FrameTime(unscaledDeltaTime);
    // Keeps the divisions below valid for a zero or negative fade time; the sweep then ends almost
    // as soon as the timer moves.
    float f = FadeTime() > 0 ? FadeTime() : 1e-6f;
    float t = timer;
    // Showing sweeps in from one edge and out at the other; hiding uses the opposite edges.
    int first = (horizontal == showing) ? 0 : 1;
    if (t <= f) {
        Phase(first, t / f);
    } else if (t <= 2 * f) {
        // With f = 0.2 and t = 0.3 the fill is 1 - 0.1 / 0.2 = 0.5, shrinking toward the opposite
        // edge.
        Phase(1 - first, 1 - (t - f) / f);
        SetAlpha(canvasGroup, showing ? 1 : 0);
    } else {
        End(showing ? 1 : 0);
    }
}

void Visual_DataFade::Initialize() {
    SetFill(image, 0);
    SetAlpha(canvasGroup, 0);
}

void Visual_DataFade::Enable() {
    FlashTween::Enable();
    Initialize();
}

ENGINE_REGISTER_AS(engine::Component, Visual_DataFade, "Visual_DataFade")
