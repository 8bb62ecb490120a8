#pragma once
// A single fill that sweeps over a data panel and off again, revealing (or hiding) its content; the phase
// length is 0.2 s unless a specific one is set.

#include "toolkit/ui_transitions/FlashTween.h"

class Visual_DataFade : public FlashTween {
public:
    static constexpr float FADE_TIME = 0.2f;

    Fill image;
    Group canvasGroup;
    bool unscaledDeltaTime = false;
    bool horizontal = false;
    bool doSpecificFadeTime = false;
    float specificFadeTime = 0.2f;
    bool showing = false, hiding = false;
    float timer = 0;

    float FadeTime() const { return doSpecificFadeTime ? specificFadeTime : FADE_TIME; }

    void Fields(engine::FieldVisitor& v) override;
    void Initialize() override;
    void Step() override;
    void Enable() override;
    void Disable() override { Initialize(); }
    void Show() override;
    void Hide() override;
    void ForceHide() override { SetAlpha(canvasGroup, 0); }

private:
    void Phase(int origin, float fill);
    void End(float content);
};
