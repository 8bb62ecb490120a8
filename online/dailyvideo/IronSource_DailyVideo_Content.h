#pragma once
// One row of the ladder's panel: its number, and its colours and seen mark for a video already watched,
// the next one, or one still ahead.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class IronSource_DailyVideo_Content : public engine::Component {
public:
    engine::Handle<engine::ui::Text> orderText;
    engine::Handle<engine::ui::Text> goldRewardText;
    engine::Handle<engine::ui::Image> goldRewardImage;
    engine::Handle<engine::ui::Image> goldIconImage;
    engine::Handle<engine::ui::Image> backgroundImage;
    engine::Handle<engine::ui::Image> videoSeenImage;
    engine::Color currentColor{1, 1, 1, 1};
    engine::Color currentColor_OrderText{1, 1, 1, 1};
    engine::Color seenColor{1, 1, 1, 1};
    engine::Color seenColor_OrderText{1, 1, 1, 1};
    engine::Color notSeenColor{1, 1, 1, 1};
    engine::Color notSeenColor_OrderText{1, 1, 1, 1};

    virtual void Initialize(int order, int videosSeen);
    virtual void Feedback(int order, int videosSeen);

    void Fields(engine::FieldVisitor& v) override;
};
