/*
 * Turns each progress value into the slider position, the percentage text and the choice between
 * two canvas groups, keeping nothing between calls, so a lower value after 100 brings the bar
 * back.
 */
#include "meta/splash/Splash_LoadingBar.h"

#include <cmath>
#include <string>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "toolkit/debuglog/DebugLog_System.h"

void Splash_LoadingBar::SliderProgress(float _progress) {
    // NaN and infinity stop here, since converting them to long long below would be undefined; the
    // display keeps its last state.
    if (!std::isfinite(_progress)) {
        DebugLog_System::DebugLog("Splash", "Ignored a progress that is not a number",
                                  DebugLog_System::DebugLogType::Warning);
        return;
    }
    if (loadingSlider) loadingSlider->SetValue(_progress);
    CanvasGroup(sliderCanvasGroup.get(), _progress < 100);
    CanvasGroup(tapToStartCanvasGroup.get(), _progress == 100);
    // Whole percents, truncated: 99.6 is still "99%".
    if (loadingText) loadingText->SetText(std::to_string(static_cast<long long>(std::trunc(_progress))) + "%");
}

void Splash_LoadingBar::CanvasGroup(engine::ui::CanvasGroup* _group, bool _state) {
    if (!_group) return;
    // Alpha alone only hides a group; the two flags below also stop the hidden one from catching
    // touches.
    _group->alpha = _state ? 1 : 0;
    _group->blocksRaycasts = _state;
    _group->interactable = _state;
}

void Splash_LoadingBar::Fields(engine::FieldVisitor& v) {
    v("sliderCanvasGroup", sliderCanvasGroup);
    v("tapToStartCanvasGroup", tapToStartCanvasGroup);
    v("loadingSlider", loadingSlider);
    v("loadingText", loadingText);
}

ENGINE_REGISTER(engine::Component, Splash_LoadingBar)
