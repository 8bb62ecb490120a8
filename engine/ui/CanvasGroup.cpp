/*
 * Combines the groups found on an object and its ancestors, walking upwards from the object.
 * Alphas multiply, while one false flag is enough to forbid interaction or raycasts. With no
 * enabled group, or a null object, the answers are 1 and true.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace engine::ui {

void CanvasGroup::Fields(FieldVisitor& v) {
    v("alpha", alpha);
    v("interactable", interactable);
    v("blocksRaycasts", blocksRaycasts);
    v("ignoreParentGroups", ignoreParentGroups);
}

namespace {
// Calls `f` for each enabled group from `object` upwards, until one ignores its parents or `f` says stop.
template <class F>
void WalkGroups(const GameObject* object, F&& f) {
    for (Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            // A disabled group is passed over whole, its `ignoreParentGroups` included.
            if (!g->enabled()) continue;
            if (!f(*g)) return;
            // Tested after `f`, so the group that ignores its parents still counts itself.
            if (g->ignoreParentGroups) return;
        }
    }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject* object) {
    float a = 1;
    WalkGroups(object, [&](const CanvasGroup& g) {
        a *= g.alpha < 0 ? 0 : (g.alpha > 1 ? 1 : g.alpha);
        return true;
    });
    return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    bool allowed = true;
    // The assigned flag is also the return value, so the first false stops the walk.
    WalkGroups(object, [&](const CanvasGroup& g) { return allowed = g.interactable; });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* object) {
    bool allowed = true;
    WalkGroups(object, [&](const CanvasGroup& g) { return allowed = g.blocksRaycasts; });
    return allowed;
}

ENGINE_REGISTER_AS(engine::Component, CanvasGroup, "CanvasGroup")

}  // namespace engine::ui
