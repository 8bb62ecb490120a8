/*
 * Sets a new sprite to show its whole texture, or an empty rectangle when it has none.
 */
#include "engine/bundles/Sprite.h"

#include "engine/render/Texture2D.h"

namespace engine {

Sprite::Sprite(std::string name, std::unique_ptr<Texture2D> texture)
    : Object(std::move(name)), texture_(std::move(texture)) {
    rect_ = texture_ ? Vector4(0, 0, texture_->width(), texture_->height()) : Vector4(0);
}

// Defined here, where Texture2D is a complete type that unique_ptr can delete.
Sprite::~Sprite() = default;

}  // namespace engine
