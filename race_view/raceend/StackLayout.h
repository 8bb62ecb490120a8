#pragma once
// Lays a list of rectangles out one after the other along one axis, the whole line centred on its own
// rectangle's centre (top to bottom, or left to right), each keeping its place across the axis. The list's
// order is the order on screen; whoever owns the list reorders it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

class StackLayout : public engine::Component {
public:
    std::vector<engine::Handle<engine::ui::RectTransform>> children;
    bool horizontal = false;
    float spacing = 0;

    void Fields(engine::FieldVisitor& v) override;

    void RefreshLayout_Position();
    bool Contains(const engine::ui::RectTransform* child) const;
    void Append(engine::ui::RectTransform* child);
    void Remove(const engine::ui::RectTransform* child);
};
