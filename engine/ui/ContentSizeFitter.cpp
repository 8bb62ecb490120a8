/*
 * Asks LayoutUtility for a rectangle's minimum or preferred size and writes it back, one axis per
 * call.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void ContentSizeFitter::Fields(FieldVisitor& v) {
    v("horizontalFit", horizontalFit);
    v("verticalFit", verticalFit);
}

// Axis 0 is horizontal and any other value vertical. An unconstrained axis, or an object without a
// RectTransform, is left as it is.
void ContentSizeFitter::SetLayout(int axis) {
    auto* rt = GetComponent<RectTransform>();
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (!rt || mode == FitMode::Unconstrained) return;
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

ENGINE_REGISTER_AS(engine::Component, ContentSizeFitter, "ContentSizeFitter")

}  // namespace engine::ui
