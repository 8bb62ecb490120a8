#pragma once
// Holds the ladder's panel and button of one screen.

#include "engine/core/Component.h"

class IronSource_DailyVideo_Panel;
class IronSource_DailyVideo_Button;

class IronSource_DailyVideo_UI : public engine::Component {
public:
    engine::Handle<IronSource_DailyVideo_Panel> dailyVideoPanel;
    engine::Handle<IronSource_DailyVideo_Button> dailyVideoButton;

    void Fields(engine::FieldVisitor& v) override;
};
