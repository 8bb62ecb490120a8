#pragma once
// A two-image wipe over a panel: the wipe closes, raises its mid-point event (the panel's content swaps
// under it), then opens again and raises its close event.

#include "engine/core/Event.h"
#include "toolkit/ui_transitions/FlashTween.h"

class Visual_Body : public FlashTween {
public:
    static constexpr float FADE_TIME = 0.2f;

    Fill imageLeft, imageRight;
    Group flashCanvasGroup;
    std::vector<Group> canvasGroup;
    bool unscaledDeltaTime = false;
    engine::Event<> onBodyShowMid, onBodyShowClose, onBodyHideMid, onBodyHideClose;
    bool animating = false, showing = false;
    float timer = 0;
    bool doneMiddleFrame = false;

    void Fields(engine::FieldVisitor& v) override;
    void Initialize() override;
    void Step() override;
    void Enable() override;
    void Disable() override;
    void Show() override;
    void Hide() override;

private:
    void Begin(bool show);
    void SetFills(float amount);
    void SetFlashBlocking(bool blocking);
};
