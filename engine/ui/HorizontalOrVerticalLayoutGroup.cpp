/*
 * Measures and places children along one axis at a time for both the row and the column group,
 * which differ only in the isVertical flag they pass in. CalcAlongAxis gathers what the children
 * ask into totals for an axis, and SetChildrenAlongAxis later reads those totals to share out the
 * real size, so measuring must come first for each axis. Both get a child's sizes from
 * GetChildSizes, which keeps measuring and placing in agreement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void HorizontalOrVerticalLayoutGroup::Fields(FieldVisitor& v) {
    LayoutGroup::Fields(v);
    v("spacing", spacing);
    v("childForceExpandWidth", childForceExpandWidth);
    v("childForceExpandHeight", childForceExpandHeight);
    v("childControlWidth", childControlWidth);
    v("childControlHeight", childControlHeight);
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand,
                                                    float& min, float& preferred, float& flexible) const {
    // An uncontrolled child keeps its own sizeDelta. Force expand can still give it a flexible
    // share, which then widens the cell around it and not the child.
    if (!controlSize) {
        min = preferred = child->sizeDelta[axis];
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float pad = float(axis == 0 ? padding.horizontal() : padding.vertical());
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = pad, totalPreferred = pad, totalFlexible = 0;
    // True when the axis runs across the stacking direction: for a column (isVertical) that is
    // axis 0, for a row axis 1. Across, the largest child decides; along, the sizes add up.
    bool alongOtherAxis = isVertical != (axis == 1);
    auto children = rectChildren();
    for (RectTransform* child : children) {
        float min, pref, flex;
        GetChildSizes(child, axis, control, expand, min, pref, flex);
        if (alongOtherAxis) {
            totalMin = std::max(min + pad, totalMin);
            totalPreferred = std::max(pref + pad, totalPreferred);
            totalFlexible = std::max(flex, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += pref + spacing;
            totalFlexible += flex;
        }
    }
    // The loop adds a spacing after each child, one more than there are gaps. Without the empty
    // check, a group with no children would report less than its padding.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    SetTotals(axis, totalMin, totalPreferred, totalFlexible);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    RectTransform* self = rectTransform();
    if (!self) return;
    float size = self->rect().size()[axis];
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float align = AlignmentOnAxis(axis);
    float pad = float(axis == 0 ? padding.horizontal() : padding.vertical());
    bool alongOtherAxis = isVertical != (axis == 1);
    auto children = rectChildren();
    if (alongOtherAxis) {
        float inner = size - pad;
        for (RectTransform* child : children) {
            float min, pref, flex;
            GetChildSizes(child, axis, control, expand, min, pref, flex);
            // Without flexibility a child stops at its preferred size; with it, it fills the inner
            // space. With size 100, padding 20, min 10 and preferred 50, it gets 50, or 80 when
            // flexible.
            float required = std::clamp(inner, min, flex > 0 ? size : pref);
            float start = GetStartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                float offsetInCell = (required - child->sizeDelta[axis]) * align;
                SetChildAlongAxis(child, axis, start + offsetInCell);
            }
        }
        return;
    }
    float pos = float(axis == 0 ? padding.left : padding.top);
    float multiplier = 0;
    float surplus = size - totalPreferred_[axis];
    if (surplus > 0) {
        // With nobody to take the surplus, the children move as a block by the alignment. The
        // total includes the padding, so it is taken off first.
        if (totalFlexible_[axis] == 0)
            pos = GetStartOffset(axis, totalPreferred_[axis] - pad);
        else
            multiplier = surplus / totalFlexible_[axis];
    }
    float lerp = 0;
    // Below the preferred total, children shrink together towards their minimums. Two children of
    // min 50 and preferred 100 with spacing 10 total 110 and 210; at size 160 the lerp is 0.5 and
    // each gets 75. Equal totals would divide by zero, so lerp then stays 0.
    if (totalMin_[axis] != totalPreferred_[axis])
        lerp = std::clamp((size - totalMin_[axis]) / (totalPreferred_[axis] - totalMin_[axis]), 0.0f, 1.0f);
    for (RectTransform* child : children) {
        float min, pref, flex;
        GetChildSizes(child, axis, control, expand, min, pref, flex);
        float childSize = min + (pref - min) * lerp + flex * multiplier;
        if (control) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            float offsetInCell = (childSize - child->sizeDelta[axis]) * align;
            SetChildAlongAxis(child, axis, pos + offsetInCell);
        }
        pos += childSize + spacing;
    }
}

ENGINE_REGISTER_AS(engine::Component, HorizontalLayoutGroup, "HorizontalLayoutGroup")
ENGINE_REGISTER_AS(engine::Component, VerticalLayoutGroup, "VerticalLayoutGroup")

}  // namespace engine::ui
