#include "toolkit/utils/StreamingAssetsSprite.h"

#include "engine/bundles/Sprite.h"
#include "engine/core/TypeRegistry.h"

// Registered with the first one made, so that a copy of an object showing a shipped picture is made
// without a complaint; the copy's image keeps pointing at the original's sprite while the original lives.
StreamingAssetsSprite::StreamingAssetsSprite() {
    [[maybe_unused]] static const bool registered =
        engine::TypeRegistry::Register<engine::Component, StreamingAssetsSprite>("StreamingAssetsSprite");
}
StreamingAssetsSprite::~StreamingAssetsSprite() = default;

engine::Sprite* StreamingAssetsSprite::Keep(std::unique_ptr<engine::Sprite> sprite) {
    sprite_ = std::move(sprite);
    return sprite_.get();
}
