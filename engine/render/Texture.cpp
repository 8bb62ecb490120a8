/*
 * Has the render system forget a texture's GPU copy on destruction.
 */
#include "engine/render/Texture.h"

#include "engine/render/RenderSystem.h"

namespace engine {

Texture::~Texture() {
    RenderSystem::ForgetTexture(this);
}

}  // namespace engine
