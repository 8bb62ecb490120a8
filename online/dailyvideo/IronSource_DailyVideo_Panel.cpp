/*
 * Shows the daily ladder: while enabled, the panel listens to the ladder's remaining-time event
 * and writes the value it receives into the time text, and UpdateUI passes the number of seen
 * videos to the rows. Adding and removing the listener must stay paired, because the event is
 * static and is registered with this panel's pointer.
 */
#include "online/dailyvideo/IronSource_DailyVideo_Panel.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "online/dailyvideo/IronSource_DailyVideo.h"
#include "online/dailyvideo/IronSource_DailyVideo_Content.h"

void IronSource_DailyVideo_Panel::OnEnable() {
    IronSource_DailyVideo::onTimeStampRemainingAction.Add(this,
                                                          &IronSource_DailyVideo_Panel::RemainingTimeLeft);
}

void IronSource_DailyVideo_Panel::OnDisable() {
    IronSource_DailyVideo::onTimeStampRemainingAction.Remove(this,
                                                             &IronSource_DailyVideo_Panel::RemainingTimeLeft);
}

void IronSource_DailyVideo_Panel::OnDestroy() {
    // Drops the listener here too, so the static event cannot call into a destroyed panel.
    OnDisable();
}

void IronSource_DailyVideo_Panel::Call_SummonVideo() {
    IronSource_DailyVideo::LoadAndShowVideoAsync();
}

void IronSource_DailyVideo_Panel::UpdateUI() {
    const int seen = IronSource_DailyVideo::Return_VideosSeen();
    for (size_t i = 0; i < videoGoldContent.size(); ++i)
        if (IronSource_DailyVideo_Content* row = videoGoldContent[i].get())
            row->Initialize(static_cast<int>(i), seen);
}

void IronSource_DailyVideo_Panel::RemainingTimeLeft(int64_t seconds) {
    // Without a formatter the text is blanked, since calling an empty std::function throws.
    if (engine::ui::Text* t = timeText.get())
        t->SetText(return_TimerString ? return_TimerString(seconds) : "");
}

void IronSource_DailyVideo_Panel::Fields(engine::FieldVisitor& v) {
    v("videoGoldContent", videoGoldContent);
    v("timeText", timeText);
    v("infoText", infoText);
}

ENGINE_REGISTER(engine::Component, IronSource_DailyVideo_Panel)
