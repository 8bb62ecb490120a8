/*
 * Walks the sprite list from the front on each lookup, passing over empty handles before their
 * names are read.
 */
#include "shell/general/Sprites_Config.h"

#include "engine/core/TextCompare.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Object, Sprites_Config)

engine::Sprite* Sprites_Config::Return_Sprite(const std::string& _temp) const {
    for (const auto& sprite : sprites)
        if (sprite && engine::EqualsIgnoreCase(sprite->name(), _temp)) return sprite.get();
    return nullptr;
}
