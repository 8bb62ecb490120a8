#pragma once
// The splash's progress bar with its percentage, and the tap-to-start prompt that takes its place at 100.

#include "engine/core/Component.h"

namespace engine::ui {
class CanvasGroup;
class Slider;
class Text;
}  // namespace engine::ui

class Splash_LoadingBar : public engine::Component {
public:
    engine::Handle<engine::ui::CanvasGroup> sliderCanvasGroup;
    engine::Handle<engine::ui::CanvasGroup> tapToStartCanvasGroup;
    engine::Handle<engine::ui::Slider> loadingSlider;  // range 0 to 100
    engine::Handle<engine::ui::Text> loadingText;

    // The bar below 100, the prompt at exactly 100, neither above; the text is the whole percent.
    void SliderProgress(float _progress);
    static void CanvasGroup(engine::ui::CanvasGroup* _group, bool _state);

    void Fields(engine::FieldVisitor& v) override;
};
