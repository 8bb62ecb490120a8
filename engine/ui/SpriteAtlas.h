#pragma once
// A set of sprites looked up by name, as bundles carry them for interface images.

#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine::ui {

class SpriteAtlas : public Object {
public:
    explicit SpriteAtlas(std::string name = {}) : Object(std::move(name)) {}
    std::vector<Handle<Object>> sprites;
    // The first live sprite with exactly that name, or none.
    Object* GetSprite(std::string_view name) const {
        for (const auto& s : sprites)
            if (s && s->name() == name) return s.get();
        return nullptr;
    }
};

}  // namespace engine::ui
