#pragma once
// The ladder's button: shows the available or the unavailable face, the time left until the ladder opens
// again, and opens the ladder when pressed.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace engine::ui {
class CanvasGroup;
class Text;
}  // namespace engine::ui

class IronSource_DailyVideo_Button : public engine::Component {
public:
    engine::Handle<engine::ui::CanvasGroup> dailyVideoAvailableCanvasGroup;
    engine::Handle<engine::ui::Text> dailyVideoAvailableText;
    engine::Handle<engine::ui::CanvasGroup> dailyVideoUnavailableCanvasGroup;
    engine::Handle<engine::ui::Text> dailyVideoUnavailableText;
    std::function<std::string(int64_t)> return_TimerString;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Call_Press();
    void UpdateUI();
    static void CanvasGroupState(engine::ui::CanvasGroup* canvasGroup, bool state);
    void RemainingTimeLeft(int64_t seconds);

    void Fields(engine::FieldVisitor& v) override;
};
