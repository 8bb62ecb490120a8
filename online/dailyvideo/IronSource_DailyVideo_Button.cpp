/*
 * Switches between two faces of a button, which are opposites: one visible and pressable, the
 * other hidden. UpdateUI chooses by the number of videos seen, while the remaining-time event,
 * heard only while the component is enabled, can bring the available face back and refreshes the
 * countdown text.
 */
#include "online/dailyvideo/IronSource_DailyVideo_Button.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "online/dailyvideo/IronSource_DailyVideo.h"

void IronSource_DailyVideo_Button::OnEnable() {
    IronSource_DailyVideo::onTimeStampRemainingAction.Add(this,
                                                          &IronSource_DailyVideo_Button::RemainingTimeLeft);
}

void IronSource_DailyVideo_Button::OnDisable() {
    IronSource_DailyVideo::onTimeStampRemainingAction.Remove(
        this, &IronSource_DailyVideo_Button::RemainingTimeLeft);
}

// The event is static and outlives the button, so a handler left behind would point at a destroyed
// object.
void IronSource_DailyVideo_Button::OnDestroy() {
    OnDisable();
}

void IronSource_DailyVideo_Button::Call_Press() {
    IronSource_DailyVideo::OnOpenPanel();
}

void IronSource_DailyVideo_Button::UpdateUI() {
    const bool all = IronSource_DailyVideo::Return_SeenAllVideos();
    CanvasGroupState(dailyVideoUnavailableCanvasGroup.get(), all);
    CanvasGroupState(dailyVideoAvailableCanvasGroup.get(), !all);
}

// The three settings change together, so a hidden face also stops taking presses.
void IronSource_DailyVideo_Button::CanvasGroupState(engine::ui::CanvasGroup* canvasGroup, bool state) {
    if (!canvasGroup) return;
    canvasGroup->alpha = state ? 1.0f : 0.0f;
    canvasGroup->blocksRaycasts = state;
    canvasGroup->interactable = state;
}

// Time still left changes only the text; at zero or below the available face returns. Without a
// formatter the text is cleared.
void IronSource_DailyVideo_Button::RemainingTimeLeft(int64_t seconds) {
    if (seconds <= 0) {
        CanvasGroupState(dailyVideoUnavailableCanvasGroup.get(), false);
        CanvasGroupState(dailyVideoAvailableCanvasGroup.get(), true);
    }
    if (engine::ui::Text* t = dailyVideoUnavailableText.get())
        t->SetText(return_TimerString ? return_TimerString(seconds) : "");
}

void IronSource_DailyVideo_Button::Fields(engine::FieldVisitor& v) {
    v("dailyVideoAvailableCanvasGroup", dailyVideoAvailableCanvasGroup);
    v("dailyVideoAvailableText", dailyVideoAvailableText);
    v("dailyVideoUnavailableCanvasGroup", dailyVideoUnavailableCanvasGroup);
    v("dailyVideoUnavailableText", dailyVideoUnavailableText);
}

ENGINE_REGISTER(engine::Component, IronSource_DailyVideo_Button)
