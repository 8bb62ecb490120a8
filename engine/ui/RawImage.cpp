/*
 * Draws one quad over the element's rectangle, mapped to the chosen part of the texture.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void RawImage::Fields(FieldVisitor& v) {
    Graphic::Fields(v);
    v("texture", texture_);
    v("uvRect", uvRect);
}

void RawImage::PopulateMesh(UiMesh& mesh) const {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const Rect r = rt->rect();
    // uvRect holds a corner and a size, so {0.5, 0, 0.5, 1} spans (0.5, 0) to (1, 1).
    mesh.AddQuad(r.min(), r.max(), {uvRect.x, uvRect.y}, {uvRect.x + uvRect.z, uvRect.y + uvRect.w}, drawnColor());
}

}  // namespace engine::ui

ENGINE_REGISTER_AS(engine::Component, engine::ui::RawImage, "RawImage")
