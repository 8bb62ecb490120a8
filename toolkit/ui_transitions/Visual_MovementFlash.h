#pragma once
// Slides a pivot along a direction by a curve while fading its content by another, over one second.

#include "engine/anim/AnimationCurve.h"
#include "toolkit/ui_transitions/FlashTween.h"

class Visual_MovementFlash : public FlashTween {
public:
    engine::Handle<engine::Transform> pivot;
    Group canvasGroup;
    bool unscaledDeltaTime = false;
    engine::Vector2 direction{1, 0};
    engine::AnimationCurve movementCurve, alphaCurve;
    bool showing = false, hiding = false;
    float timer = 0;

    void Fields(engine::FieldVisitor& v) override;
    void Step() override;
    void Show() override;
    void Hide() override;
    void ForceHide() override;
};
