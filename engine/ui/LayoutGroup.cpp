/*
 * Turns the figures of a concrete group into child rectangles and stores the totals it reports to
 * its own parent. A derived group collects its children with rectChildren, publishes sums through
 * SetTotals, then asks GetStartOffset where the first child begins and places each one with
 * SetChildAlongAxis.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void LayoutGroup::Fields(FieldVisitor& v) {
    v("padding", padding);
    v("childAlignment", childAlignment);
}

RectTransform* LayoutGroup::rectTransform() const { return GetComponent<RectTransform>(); }

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
    std::vector<RectTransform*> out;
    for (int i = 0; i < transform()->childCount(); ++i) {
        auto* rt = transform()->GetChild(i)->gameObject()->GetComponent<RectTransform>();
        if (LayoutUtility::TakesPart(rt)) out.push_back(rt);
    }
    return out;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
    float available = rectTransform() ? rectTransform()->rect().size()[axis] : 0;
    // Negative when the children need more than the rectangle offers, which moves the start back
    // instead of forward. With 200 available, padding 10 and 10, and 100 required, surplus is 80;
    // an alignment of 0.5 starts at 50.
    float surplus = available - required;
    return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    child->SetInsetAndSize(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, pos, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
    SetChildAlongAxis(child, axis, pos, child->sizeDelta[axis]);
}

void LayoutGroup::SetTotals(int axis, float min, float preferred, float flexible) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = std::max(min, preferred);
    totalFlexible_[axis] = flexible;
}

}  // namespace engine::ui
