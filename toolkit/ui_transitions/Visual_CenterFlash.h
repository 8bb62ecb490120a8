#pragma once
// Two fills grow from the centre under a flash layer, then the flash cross-fades into the panel's content;
// hiding runs it backwards.

#include "toolkit/ui_transitions/FlashTween.h"

class Visual_CenterFlash : public FlashTween {
public:
    static constexpr float FADE_TIME = 0.2f;

    Fill imageA, imageB;
    Group flashCanvasGroup;
    std::vector<Group> canvasGroup;
    bool unscaledDeltaTime = false;
    bool horizontal = false;
    bool showing = false, hiding = false;
    float timer = 0;

    void Fields(engine::FieldVisitor& v) override;
    void Initialize() override;
    void Step() override;
    void Enable() override;
    void Disable() override { Initialize(); }
    void Show() override;
    void Hide() override;
    void ForceHide() override { SetAlpha(canvasGroup, 0); }

private:
    void Set(float fills, float content, float flash);
};
