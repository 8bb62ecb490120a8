// Sprite atlases in bundles: an asset of class "SpriteAtlas" whose bytes are JSON, {"sprites": [names]},
// each name a sprite of the same bundle.
#include "engine/bundles/AssetLoaders.h"
#include "engine/core/JsonFields.h"
#include "engine/ui/SpriteAtlas.h"

namespace engine::ui {
namespace {

std::unique_ptr<Object> LoadAtlas(const AssetSource& s, std::string& error) {
    auto j = ParseJson(s.bytes, "sprite atlas");
    if (!j || !j->is_object() || !j->contains("sprites") || !(*j)["sprites"].is_array()) {
        error = "sprite atlas is not an object with a list of sprites";
        return nullptr;
    }
    auto atlas = std::make_unique<SpriteAtlas>(std::string(s.name));
    for (const Json& name : (*j)["sprites"]) {
        if (!name.is_string()) continue;
        // A name the bundle does not hold is left out; the atlas answers none for it.
        if (Object* sprite = s.resolve ? s.resolve(name.get<std::string>()) : nullptr)
            atlas->sprites.emplace_back(sprite);
    }
    return atlas;
}

const bool registered = [] {
    AssetLoaders::Register("SpriteAtlas", &LoadAtlas);
    return true;
}();

}  // namespace
}  // namespace engine::ui
