#pragma once
// How a root canvas scales with the screen: a constant factor, or a blend of the width and height ratios
// against a reference resolution.

#include "engine/core/Component.h"

namespace engine::ui {

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1;
    Vector2 referenceResolution{800, 600};
    // 0 follows the width, 1 the height, in between a logarithmic blend.
    float matchWidthOrHeight = 0;

    void Fields(FieldVisitor& v) override;
    float ScaleFor(int screenWidth, int screenHeight) const;
};

}  // namespace engine::ui
