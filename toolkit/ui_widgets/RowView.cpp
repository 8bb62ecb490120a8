/*
 * Gives a list row its resting colour when it starts and works out the darker pressed colour from
 * it.
 */
#include "toolkit/ui_widgets/RowView.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

void RowView::Fields(engine::FieldVisitor& v) {
    v("textLabel", textLabel);
    v("color", color);
    v("baseColor", baseColor);
    v("bgImage", bgImage);
}

// Without an Image on the same object, `color` and `bgImage` keep their earlier values.
void RowView::Start() {
    auto* image = GetComponent<engine::ui::Image>();
    if (!image) return;
    bgImage = engine::Handle<engine::ui::Image>(image);
    image->color = baseColor;
    // The pressed look: a tenth of the way towards opaque black.
    const engine::Color black{0, 0, 0, 1};
    // A white opaque base gives 0.9, 0.9, 0.9 with alpha 1; a base alpha of 0.5 rises to 0.55.
    color = {baseColor.r + (black.r - baseColor.r) * 0.1f, baseColor.g + (black.g - baseColor.g) * 0.1f,
             baseColor.b + (black.b - baseColor.b) * 0.1f, baseColor.a + (black.a - baseColor.a) * 0.1f};
}

ENGINE_REGISTER_AS(engine::Component, RowView, "RowView")
