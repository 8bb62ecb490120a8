/*
 * Computes sizes and anchored positions for a line of child rectangles. RefreshLayout_Position
 * reads the sizes that RefreshLayout_Size writes, so sizing has to run first. Both work on the
 * list from Children() and do nothing when it is empty or a rectangle they need is not set.
 */
#include "shell/general/TourLevelsLayout.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, TourLevelsLayout)

namespace {
using engine::ui::RectTransform;

float Along(const engine::Vector2& v, bool horizontal) {
    return horizontal ? v.x : v.y;
}

engine::Vector2 Scale(const RectTransform& r) {
    const engine::Vector3& s = r.gameObject()->transform()->localScale();
    return {s.x, s.y};
}
}  // namespace

void TourLevelsLayout::Fields(engine::FieldVisitor& v) {
    v("executeInEditor", executeInEditor);
    v("rectTransform", rectTransform);
    v("container", container);
    v("children", children);
    v("horizontal", horizontal);
    v("expandSizeX", expandSizeX);
    v("expandSizeY", expandSizeY);
    v("recenter", recenter);
    v("minSpacing", minSpacing);
    v("finalAddX", finalAddX);
}

// Empty handles are dropped here, so they take up neither a share of the size nor a gap.
std::vector<RectTransform*> TourLevelsLayout::Children() const {
    std::vector<RectTransform*> out;
    for (const auto& child : children)
        if (child) out.push_back(child.get());
    return out;
}

void TourLevelsLayout::RefreshLayout_Size() {
    const std::vector<RectTransform*> kids = Children();
    if (kids.empty() || !container) return;
    const engine::Vector2 box = container->size();
    const float n = static_cast<float>(kids.size());
    for (RectTransform* child : kids) {
        const engine::Vector2 own = child->size();
        if (horizontal) {
            if (expandSizeY) child->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, box.y);
            continue;
        }
        // A column shares the container's height after taking off the gaps: 215 high with four
        // children and a spacing of 5 gives (215 - 15) / 4 = 50 each. A row, handled above, only
        // ever stretches the height.
        if (!expandSizeX && !expandSizeY) continue;
        const float width = expandSizeX ? box.x : own.x;
        const float height = expandSizeY ? (box.y - minSpacing * (n - 1)) / n : own.y;
        child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, width);
        child->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height);
    }
}

void TourLevelsLayout::RefreshLayout_Position() {
    const std::vector<RectTransform*> kids = Children();
    if (kids.empty() || !rectTransform || !container) return;
    const size_t n = kids.size();
    float total = minSpacing * static_cast<float>(n - 1);
    for (RectTransform* child : kids)
        total += Along(child->size(), horizontal) * Along(Scale(*child), horizontal);
    const float length = Along(rectTransform->size(), horizontal);
    // Three children 100 wide at scale 1 with spacing 5 total 310; in a length of 500 that leaves
    // 190, or 95 per gap. A line that is too long gets 0, so the minimum spacing holds and the
    // line overflows.
    float free = std::max(0.0f, length - total * Along(Scale(*container), horizontal));
    // The room left over goes into the gaps; a single child has none.
    free = n > 1 ? std::max(0.0f, free / static_cast<float>(n - 1)) : 0.0f;

    float cursor = 0;
    for (size_t i = 0; i < n; ++i) {
        RectTransform* child = kids[i];
        const engine::Vector2 size = child->size();
        const engine::Vector2 scaled = size * Scale(*child);
        // The first child sits half its size from the start. In that row the cursor goes 50, then
        // 50 + 100 + 5 + 95 = 250, then 450.
        const float step =
            i == 0 ? Along(size, horizontal) / 2 : Along(scaled, horizontal) + minSpacing + free;
        cursor += horizontal ? step : -step;
        child->anchoredPosition = horizontal ? engine::Vector2{cursor, (scaled.y - size.y) / 2}
                                             : engine::Vector2{(scaled.x - size.x) / 2, cursor};
    }
    if (recenter) {
        // For the same row the shift is (310 + 190) / 2 + 10 = 260, giving -210, -10 and 190.
        const float shift = (total + static_cast<float>(n - 1) * free) / 2 + finalAddX;
        for (RectTransform* child : kids)
            (horizontal ? child->anchoredPosition.x : child->anchoredPosition.y) -= shift;
    }
    // Applied last, once the positions are final.
    for (RectTransform* child : kids) child->Apply();
}
