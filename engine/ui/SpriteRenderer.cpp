/*
 * Exposes the sprite, colour and flips to field visitors and registers the component under its
 * type name.
 */
#include "engine/ui/SpriteRenderer.h"

#include "engine/core/TypeRegistry.h"

namespace engine::ui {

void SpriteRenderer::Fields(FieldVisitor& v) {
    v("sprite", sprite_);
    v("color", color);
    v("flipX", flipX);
    v("flipY", flipY);
}

ENGINE_REGISTER_AS(engine::Component, SpriteRenderer, "SpriteRenderer")

}  // namespace engine::ui
