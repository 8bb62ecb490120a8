#pragma once
// Keeps the sprite read from a shipped picture file alive for as long as the object whose image shows it;
// a new picture for the same image replaces the old one.

#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Sprite;
}

class StreamingAssetsSprite : public engine::Component {
public:
    StreamingAssetsSprite();
    ~StreamingAssetsSprite() override;
    // Takes the sprite over (dropping the one kept before) and lends it back.
    engine::Sprite* Keep(std::unique_ptr<engine::Sprite> sprite);
    engine::Sprite* sprite() const { return sprite_.get(); }

private:
    std::unique_ptr<engine::Sprite> sprite_;
};
