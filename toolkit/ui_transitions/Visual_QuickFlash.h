#pragma once
// A quick stretch flash: the pivot grows across in 0.2 s, then the flash layer gives way to the content.

#include "toolkit/ui_transitions/FlashTween.h"

class Visual_QuickFlash : public FlashTween {
public:
    static constexpr float GROW_DURATION = 0.2f;
    static constexpr float FADE_DURATION = 0.1f;

    engine::Handle<engine::Transform> pivot;
    Group flashCanvasGroup;
    std::vector<Group> canvasGroup;
    bool show = false;
    float timer = 0;

    void Fields(engine::FieldVisitor& v) override;
    void Initialize() override;
    void Step() override;
    void Enable() override;
    void Show() override;
    void Hide() override { SetAlpha(canvasGroup, 0); }
    void ForceHide() override;
};
