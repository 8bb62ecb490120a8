/*
 * Paints one row of the video panel by comparing its zero-based position with the number of videos
 * seen. The row stores neither number, so Feedback must be given both each time the count changes.
 */
#include "online/dailyvideo/IronSource_DailyVideo_Content.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// Feedback is virtual, so a derived row's colouring applies here too. The label counts from one:
// order 0 shows "1".
void IronSource_DailyVideo_Content::Initialize(int order, int videosSeen) {
    Feedback(order, videosSeen);
    if (engine::ui::Text* t = orderText.get()) t->SetText(std::to_string(order + 1));
}

void IronSource_DailyVideo_Content::Feedback(int order, int videosSeen) {
    // With two videos seen, rows 0 and 1 are seen, row 2 is current and row 3 is still ahead. Once
    // the count reaches the number of rows, none is current.
    const bool current = order == videosSeen, seen = order < videosSeen;
    const engine::Color colour = current ? currentColor : seen ? seenColor : notSeenColor;
    const engine::Color orderColour = current ? currentColor_OrderText
                                      : seen  ? seenColor_OrderText
                                              : notSeenColor_OrderText;
    for (engine::ui::Image* image : {goldRewardImage.get(), goldIconImage.get(), backgroundImage.get()})
        if (image) image->color = colour;
    if (engine::ui::Text* t = goldRewardText.get()) t->color = colour;
    // The mark is for watched rows only; the current row has it switched off.
    if (engine::ui::Image* mark = videoSeenImage.get()) mark->SetEnabled(seen);
    if (engine::ui::Text* t = orderText.get()) t->color = orderColour;
}

void IronSource_DailyVideo_Content::Fields(engine::FieldVisitor& v) {
    v("orderText", orderText);
    v("goldRewardText", goldRewardText);
    v("goldRewardImage", goldRewardImage);
    v("goldIconImage", goldIconImage);
    v("backgroundImage", backgroundImage);
    v("videoSeenImage", videoSeenImage);
    v("currentColor", currentColor);
    v("currentColor_OrderText", currentColor_OrderText);
    v("seenColor", seenColor);
    v("seenColor_OrderText", seenColor_OrderText);
    v("notSeenColor", notSeenColor);
    v("notSeenColor_OrderText", notSeenColor_OrderText);
}

ENGINE_REGISTER(engine::Component, IronSource_DailyVideo_Content)
