#pragma once
// The sizes an object asks of a layout, combined over its components: the answer of the highest priority
// wins per value; preferred is never below minimum.

namespace engine::ui {

class RectTransform;

class LayoutUtility {
public:
    // axis 0 horizontal, 1 vertical.
    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    // Whether the object takes part in its parent's layout (active, not ignored).
    static bool TakesPart(const RectTransform* rect);
};

}  // namespace engine::ui
