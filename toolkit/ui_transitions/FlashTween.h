#pragma once
// Base of the short panel transitions (wipes, cross-fades, slides, flashes): a controller or the HUD
// initialises, shows, hides and steps them; the base does nothing but show itself on enable when asked.

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

class FlashTween : public engine::Component {
public:
    bool onEnableShow = false;

    void Fields(engine::FieldVisitor& v) override;

    virtual void Initialize() {}
    virtual void Step() {}
    virtual void Enable();
    virtual void Disable() {}
    virtual void Show() {}
    virtual void Hide() {}
    virtual void ForceHide() {}

protected:
    using Group = engine::Handle<engine::ui::CanvasGroup>;
    using Fill = engine::Handle<engine::ui::Image>;

    // The frame time, unscaled when asked.
    static float FrameTime(bool unscaled);
    // Alpha kept within 0 to 1; missing groups are skipped.
    static void SetAlpha(const Group& group, float alpha);
    static void SetAlpha(const std::vector<Group>& groups, float alpha);
    static void SetFill(const Fill& image, float amount);
    static float Clamp01(float v);
};
