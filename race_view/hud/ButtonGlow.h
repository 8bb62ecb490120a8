#pragma once
// The glow of the right skill button: once shown, its alpha follows an authored curve until the curve's
// time is up.
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/ui/CanvasGroup.h"

class ButtonGlow : public engine::Component {
public:
    engine::Handle<engine::ui::CanvasGroup> canvasGroup;
    engine::AnimationCurve alphaCurve;
    float maxValue = 1;
    bool active = false;
    float timer = 0;

    void Fields(engine::FieldVisitor& v) override;
    void Update() override;

    void Show() {
        timer = 0;
        active = true;
    }
};
