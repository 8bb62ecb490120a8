/*
 * Recolours the vertices in place and adds none, so the blend between them is left to the drawing
 * of the triangles.
 */
#include "engine/ui/UiGradient.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"

namespace engine::ui {

void UiGradient::Fields(FieldVisitor& v) {
    v("colorTop", colorTop);
    v("colorBottom", colorBottom);
    v("horizontal", horizontal);
}

Color UiGradient::At(float t) const {
    // Vertices outside the rectangle, such as overflowing letters, take the nearer end colour.
    t = std::clamp(t, 0.0f, 1.0f);
    auto mix = [t](float bottom, float top) { return bottom + (top - bottom) * t; };
    return {mix(colorBottom.r, colorTop.r), mix(colorBottom.g, colorTop.g), mix(colorBottom.b, colorTop.b),
            mix(colorBottom.a, colorTop.a)};
}

void UiGradient::ModifyMesh(UiMesh& mesh, const Rect& rect) const {
    // In a rectangle from 0 to 200, a vertex at x = 50 gets t = 150 / 200 = 0.75 when horizontal,
    // three quarters `colorTop`. With no extent, t is 1.
    const float extent = horizontal ? rect.width : rect.height;
    for (UiVertex& v : mesh.vertices) {
        // Horizontal: the left edge has the first colour, so t runs right to left.
        const float t = extent > 0 ? (horizontal ? (rect.xMax() - v.position.x) : (v.position.y - rect.yMin())) / extent
                                   : 1;
        v.color = Multiply(v.color, At(t));
    }
}

}  // namespace engine::ui

ENGINE_REGISTER_AS(engine::Component, engine::ui::UiGradient, "UiGradient")
