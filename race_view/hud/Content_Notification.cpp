/*
 * Plays one card through timed phases kept in startTimer, mainTimer and endTimer. Play arms the
 * first two and Step counts down one timer per call, so the 5 s stay begins after the 0.25 s
 * entry. When the stay runs out the exit timer is armed, and its end calls End, which raises
 * onEndAction.
 */
#include "race_view/hud/Content_Notification.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "race_view/hud/HudTools.h"

ENGINE_REGISTER_AS(engine::Component, Content_Notification, "Content_Notification")

void Content_Notification::Fields(engine::FieldVisitor& v) {
    v("canvasGroup", canvasGroup);
    v("rectTransform", rectTransform);
    v("dataCanvasGroup", dataCanvasGroup);
    v("fadeCanvasGroup", fadeCanvasGroup);
    v("pivot", pivot);
    v("fallSpeed", fallSpeed);
}

void Content_Notification::Show() { hud::SetAlpha(canvasGroup, 1); }
void Content_Notification::Hide() { hud::SetAlpha(canvasGroup, 0); }

float Content_Notification::Height() const { return rectTransform ? rectTransform->size().y : 0; }

void Content_Notification::MoveBy(float dx, float dy) {
    if (!rectTransform) return;
    rectTransform->anchoredPosition += engine::Vector2{dx, dy};
    rectTransform->Apply();
}

void Content_Notification::PlaceAt(float x, float y) {
    if (!rectTransform) return;
    rectTransform->anchoredPosition = {x, y};
    rectTransform->Apply();
}

void Content_Notification::Play() {
    startTimer = START_DURATION;
    mainTimer = MAIN_DURATION;
    endTimer = 0;
    // Keeps the content from showing before the first Step.
    hud::SetAlpha(dataCanvasGroup, 0);
}

// Every phase counts the frame time, so a card lasts as long at 30 frames a second as at 60.
void Content_Notification::Step() {
    const float dt = engine::Time::deltaTime();
    if (startTimer > 0) {
        startTimer = std::max(0.0f, startTimer - dt);
        // With 0.125 s left t is 0.5 and the pivot sits at x -200; flooring the timer at zero
        // makes the last entry step land exactly on 1.
        const float t = hud::Clamp01(1 - 4 * startTimer);
        if (pivot) {
            pivot->SetLocalPosition(engine::Vector3{-400, 0, 0} * (1 - t));
            pivot->SetLocalScale(glm::mix(engine::Vector3{1, 0.1f, 0}, engine::Vector3{1, 1, 1}, t));
        }
        // The flash is full with 0.25 s left, half with 0.175 s and gone from 0.1 s on, so the
        // content stands clear for the rest of the slide.
        const float flash = hud::Clamp01((startTimer - 0.1f) / 0.15f);
        hud::SetAlpha(fadeCanvasGroup, flash);
        hud::SetAlpha(dataCanvasGroup, 1 - flash);
    } else if (endTimer > 0) {
        endTimer -= dt;
        hud::SetAlpha(dataCanvasGroup, endTimer * 4);
        MoveBy(0, -fallSpeed * dt);
        if (endTimer <= 0) {
            // Zeroed before End, so Return_Running is already false for the listeners.
            endTimer = 0;
            End();
        }
    } else if (mainTimer > 0) {
        mainTimer -= dt;
        if (mainTimer <= 0) {
            mainTimer = 0;
            endTimer = END_DURATION;
        }
    }
}
