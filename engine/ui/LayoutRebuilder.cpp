/*
 * Walks a branch twice per axis: children before parents to measure, then parents before children
 * to place. Both walks skip an inactive object together with everything below it.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {
void Calculate(Transform* t, int axis) {
    if (!t->gameObject()->activeSelf()) return;
    for (int i = 0; i < t->childCount(); ++i) Calculate(t->GetChild(i), axis);
    for (LayoutGroup* g : t->gameObject()->GetComponents<LayoutGroup>())
        if (g->enabled()) g->CalculateLayoutInput(axis);
}

void Set(Transform* t, int axis) {
    if (!t->gameObject()->activeSelf()) return;
    // Fitters run before the groups of the same object, so a group divides the rectangle as the
    // fitters left it.
    for (ContentSizeFitter* f : t->gameObject()->GetComponents<ContentSizeFitter>())
        if (f->enabled()) f->SetLayout(axis);
    for (LayoutGroup* g : t->gameObject()->GetComponents<LayoutGroup>())
        if (g->enabled()) g->SetLayout(axis);
    for (int i = 0; i < t->childCount(); ++i) Set(t->GetChild(i), axis);
}
}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (!rect) return;
    for (int axis = 0; axis < 2; ++axis) {
        Calculate(rect->transform(), axis);
        // The horizontal rectangles are final before any vertical measuring starts.
        Set(rect->transform(), axis);
    }
    rect->Apply();
}

}  // namespace engine::ui
