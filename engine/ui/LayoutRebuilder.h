#pragma once
// Runs the layout passes of a branch of the interface at once: for each axis, sizes are asked from the
// leaves up, then rectangles are set from the top down (width first, since wrapped text height needs it).

namespace engine::ui {

class RectTransform;

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
    // The same over the whole tree below a root canvas.
    static void RebuildTree(RectTransform* root) { ForceRebuildLayoutImmediate(root); }
};

}  // namespace engine::ui
