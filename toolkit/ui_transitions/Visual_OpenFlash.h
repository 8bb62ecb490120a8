#pragma once
// Four fills open the panel like doors under a flash layer (up and down first, then left and right),
// then the flash fades into the content; hiding closes them again and raises `onHideEnd`.

#include "engine/core/Event.h"
#include "toolkit/ui_transitions/FlashTween.h"

class Visual_OpenFlash : public FlashTween {
public:
    static constexpr float FADE_TIME = 0.2f;

    Fill imageUp, imageDown, imageLeft, imageRight;
    Group flashCanvasGroup;
    std::vector<Group> canvasGroup;
    bool unscaledDeltaTime = false;
    engine::Event<> onShowEnd, onHideEnd;
    bool showing = false, hiding = false;
    float timer = 0;

    void Fields(engine::FieldVisitor& v) override;
    void Initialize() override { SetFills(0, 0); }
    void Step() override;
    void Enable() override;
    void Disable() override;
    void Show() override;
    void Hide() override;
    void ForceHide() override { SetAlpha(canvasGroup, 0); }

private:
    void SetFills(float upDown, float leftRight);
    // Content alpha; a group takes input only while fully shown.
    void SetContent(float alpha);
};
