#pragma once
// The result screen's animated finish title: two title texts and two glows driven by authored curves.

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"

namespace engine::ui {
class CanvasGroup;
}

class MenuBase_RaceResult_Finish : public engine::Component {
public:
    engine::Handle<engine::Transform> mainTextTransform, mainTextBTransform, mainGlowATransform, mainGlowBTransform;
    engine::Handle<engine::ui::CanvasGroup> mainTextCanvasGroup, mainTextBCanvasGroup, mainGlowACanvasGroup,
        mainGlowBCanvasGroup;
    engine::AnimationCurve mainTextSizeAnimationCurve, mainTextAlphaAnimationCurve, mainTextSizeBAnimationCurve,
        mainTextAlphaBAnimationCurve, finishTextGlowPosAnimationCurve, finishTextGlowAlphaAnimationCurve;
    float finishTextShinyTime = 1;
    float finishTextDuration = 2;
    float timer = 0;

    void Play() { timer = 0; }
    // One frame of the title on the unscaled clock.
    void Step(float _unscaledDelta);

    void Fields(engine::FieldVisitor& v) override;
};
