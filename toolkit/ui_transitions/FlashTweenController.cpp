/*
 * Starts a list of transitions by their delays and advances them from one late update. `Show`
 * resets the timer and the per-item flags, then `LateUpdate` starts each item once its delay has
 * passed. Stepping goes on outside the show phase too, since hiding also needs it.
 */
#include "toolkit/ui_transitions/FlashTweenController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "toolkit/ui_transitions/FlashTween.h"

void FlashTweenController::Fields(engine::FieldVisitor& v) {
    v("visuals", visuals);
    v("onEnableShow", onEnableShow);
    v("unscaledDeltaTime", unscaledDeltaTime);
    v("showDelays", showDelays);
}

void FlashTweenController::Start() { Initialize(); }

void FlashTweenController::Initialize() {
    for (auto& item : visuals)
        if (item) item->Initialize();
    // The show phase ends by this maximum, so changed delays need another `Initialize`.
    maxShowDelay = 0;
    for (float d : showDelays) maxShowDelay = std::max(maxShowDelay, d);
}

void FlashTweenController::OnEnable() {
    for (auto& item : visuals)
        if (item) item->Enable();
    if (onEnableShow) Show();
}

void FlashTweenController::OnDisable() {
    for (auto& item : visuals)
        if (item) item->Disable();
}

void FlashTweenController::Show() {
    showTimer = 0;
    isShowing = true;
    for (auto& item : visuals)
        if (item) item->ForceHide();
    showComponents.assign(visuals.size(), 0);
}

void FlashTweenController::Hide() {
    for (auto& item : visuals)
        if (item) item->Hide();
}

void FlashTweenController::ForceHide() {
    for (auto& item : visuals)
        if (item) item->ForceHide();
}

void FlashTweenController::GetVisuals() {
    visuals.clear();
    for (FlashTween* t : gameObject()->GetComponentsInChildren<FlashTween>(true)) visuals.emplace_back(t);
}

void FlashTweenController::LateUpdate() {
    if (isShowing) {
        showTimer += unscaledDeltaTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
        // Items added since `Show` get a zero flag and so still count as not started.
        showComponents.resize(visuals.size(), 0);
        for (size_t i = 0; i < visuals.size(); ++i) {
            if (showComponents[i]) continue;
            // An item without a delay starts on the first pass. With delays 0 and 0.3 and three
            // items, the first and third start at once and the second when the timer reaches 0.3.
            if (i >= showDelays.size() || showTimer >= showDelays[i]) {
                if (visuals[i]) visuals[i]->Show();
                showComponents[i] = 1;
            }
        }
        if (showTimer >= maxShowDelay) {
            isShowing = false;
            showTimer = 0;
        }
    }
    // Runs after the starts above, so an item shown in this frame also takes its first step in it.
    for (auto& item : visuals)
        if (item) item->Step();
}

ENGINE_REGISTER_AS(engine::Component, FlashTweenController, "FlashTweenController")
