#pragma once
// The ladder's panel: one row per video, the time left until the ladder opens again, and the control
// that plays the next video.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine::ui {
class Text;
}
class IronSource_DailyVideo_Content;

class IronSource_DailyVideo_Panel : public engine::Component {
public:
    std::vector<engine::Handle<IronSource_DailyVideo_Content>> videoGoldContent;
    engine::Handle<engine::ui::Text> timeText;
    engine::Handle<engine::ui::Text> infoText;
    std::function<std::string(int64_t)> return_TimerString;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Call_SummonVideo();
    void UpdateUI();
    void RemainingTimeLeft(int64_t seconds);

    void Fields(engine::FieldVisitor& v) override;
};
