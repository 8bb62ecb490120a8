#pragma once
// Fades and locks a whole branch of the interface: alpha, interactable and blocks-raycasts apply to every
// element below it, combined with the groups above unless it ignores them.

#include "engine/core/Component.h"

namespace engine::ui {

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    void Fields(FieldVisitor& v) override;

    // The combined values of every live group on `object` and above it.
    static float EffectiveAlpha(const GameObject* object);
    static bool AllowsInteraction(const GameObject* object);
    static bool AllowsRaycasts(const GameObject* object);
};

}  // namespace engine::ui
