/*
 * Gives the transitions their shared helpers for frame time, alpha and fill, which skip missing
 * handles, and an optional show on enable.
 */
#include "toolkit/ui_transitions/FlashTween.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

void FlashTween::Fields(engine::FieldVisitor& v) { v("onEnableShow", onEnableShow); }

void FlashTween::Enable() {
    // `Show` is virtual, so this starts the derived transition.
    if (onEnableShow) Show();
}

float FlashTween::FrameTime(bool unscaled) { return unscaled ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime(); }

float FlashTween::Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

void FlashTween::SetAlpha(const Group& group, float alpha) {
    if (group) group->alpha = Clamp01(alpha);
}

void FlashTween::SetAlpha(const std::vector<Group>& groups, float alpha) {
    for (const Group& g : groups) SetAlpha(g, alpha);
}

// Unlike alpha, the amount is passed on without clamping here.
void FlashTween::SetFill(const Fill& image, float amount) {
    if (image) image->SetFillAmount(amount);
}
