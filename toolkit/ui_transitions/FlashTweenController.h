#pragma once
// Drives a set of transitions: shows them one after another by per-item delays, hides them together, and
// steps every one of them after each frame's updates.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

class FlashTween;

class FlashTweenController : public engine::Component {
public:
    std::vector<engine::Handle<FlashTween>> visuals;
    bool onEnableShow = true;
    bool unscaledDeltaTime = false;
    std::vector<float> showDelays;
    float maxShowDelay = 0;
    bool isShowing = false;
    float showTimer = 0;
    std::vector<uint8_t> showComponents;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void Initialize();
    void Show();
    void Hide();
    void ForceHide();
    // Fills `visuals` with every transition on this object and below it.
    void GetVisuals();
};
