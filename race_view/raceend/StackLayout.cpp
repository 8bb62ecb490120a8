/*
 * Computes anchored positions for a line of rectangles in two passes: the first adds up lengths
 * and gaps, the second walks the line from its starting edge. Append and Remove change the list
 * alone, so RefreshLayout_Position has to be called afterwards for the change to show.
 */
#include "race_view/raceend/StackLayout.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_AS(engine::Component, StackLayout, "StackLayout")

void StackLayout::Fields(engine::FieldVisitor& v) {
    v("children", children);
    v("horizontal", horizontal);
    v("spacing", spacing);
}

void StackLayout::RefreshLayout_Position() {
    const int axis = horizontal ? 0 : 1;
    float total = 0;
    int count = 0;
    for (auto& child : children)
        if (child) {
            total += child->size()[axis];
            ++count;
        }
    // Gaps are counted between live children only, so an empty handle takes no room. Lengths 100
    // and 50 with spacing 10 total 160; horizontally the line starts at -80 and the centres fall
    // at -30 and 55.
    if (count > 1) total += spacing * static_cast<float>(count - 1);
    // Along x the line runs from -total/2 rightwards; along y from +total/2 downwards.
    float at = horizontal ? -total / 2 : total / 2;
    for (auto& child : children) {
        if (!child) continue;
        const float length = child->size()[axis];
        const float centre = horizontal ? at + length / 2 : at - length / 2;
        // The pivot's place inside the rectangle moves its anchored position off the centre.
        child->anchoredPosition[axis] = centre + (child->pivot[axis] - 0.5f) * length;
        at += horizontal ? length + spacing : -(length + spacing);
    }
}

bool StackLayout::Contains(const engine::ui::RectTransform* child) const {
    return std::any_of(children.begin(), children.end(), [&](auto& c) { return c.get() == child; });
}

void StackLayout::Append(engine::ui::RectTransform* child) {
    // Null and already listed children are ignored, so appending the same rectangle twice leaves
    // one entry.
    if (child && !Contains(child)) children.emplace_back(child);
}

void StackLayout::Remove(const engine::ui::RectTransform* child) {
    std::erase_if(children, [&](auto& c) { return c.get() == child; });
}
