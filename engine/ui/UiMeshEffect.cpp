/*
 * Runs the mesh effects found on one object in turn, so each reshapes what the one before it left.
 */
#include "engine/ui/UiMeshEffect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void UiMeshEffect::ApplyAll(const GameObject& object, UiMesh& mesh) {
    std::vector<UiMeshEffect*> effects = object.GetComponents<UiMeshEffect>();
    if (effects.empty()) return;
    const RectTransform* rt = object.GetComponent<RectTransform>();
    // Without a RectTransform the effects receive a zero-sized rectangle.
    const Rect rect = rt ? rt->rect() : Rect{};
    for (const UiMeshEffect* effect : effects)
        if (effect->isActiveAndEnabled()) effect->ModifyMesh(mesh, rect);
}

}  // namespace engine::ui
