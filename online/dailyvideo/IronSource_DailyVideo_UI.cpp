/*
 * Registers the component and exposes its two handles to the field visitor under the names that
 * identify them there.
 */
#include "online/dailyvideo/IronSource_DailyVideo_UI.h"

#include "engine/core/TypeRegistry.h"
#include "online/dailyvideo/IronSource_DailyVideo_Button.h"
#include "online/dailyvideo/IronSource_DailyVideo_Panel.h"

void IronSource_DailyVideo_UI::Fields(engine::FieldVisitor& v) {
    v("dailyVideoPanel", dailyVideoPanel);
    v("dailyVideoButton", dailyVideoButton);
}

ENGINE_REGISTER(engine::Component, IronSource_DailyVideo_UI)
