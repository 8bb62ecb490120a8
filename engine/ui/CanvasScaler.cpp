/*
 * Turns a screen size into a scale factor, either the constant or a blend of both axis ratios.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TypeRegistry.h"

namespace engine::ui {

void CanvasScaler::Fields(FieldVisitor& v) {
    v("uiScaleMode", uiScaleMode);
    v("scaleFactor", scaleFactor);
    v("referenceResolution", referenceResolution);
    v("matchWidthOrHeight", matchWidthOrHeight);
}

float CanvasScaler::ScaleFor(int screenWidth, int screenHeight) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    float logW = std::log2(screenWidth / referenceResolution.x);
    float logH = std::log2(screenHeight / referenceResolution.y);
    float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending logarithms weighs doubling and halving alike: 1600x600 against 800x600 at match 0.5
    // gives logs 1 and 0, so 2^0.5, about 1.41.
    return std::pow(2.0f, logW + (logH - logW) * m);
}

ENGINE_REGISTER_AS(engine::Component, CanvasScaler, "CanvasScaler")

}  // namespace engine::ui
