/*
 * Tests a point against the masks on an object and its ancestors, stopping at the first one that
 * excludes it.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

bool RectMask2D::PassesMasks(const GameObject* object, const Vector2& point) {
    for (Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
        auto* mask = t->gameObject()->GetComponent<RectMask2D>();
        // Disabled or inactive masks do not clip; a null object meets no mask and passes.
        if (!mask || !mask->isActiveAndEnabled()) continue;
        auto* rt = t->gameObject()->GetComponent<RectTransform>();
        if (rt && !rt->ContainsWorldPoint(point)) return false;
    }
    return true;
}

ENGINE_REGISTER_AS(engine::Component, RectMask2D, "RectMask2D")

}  // namespace engine::ui
