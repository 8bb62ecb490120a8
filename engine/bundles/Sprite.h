#pragma once
// An image drawn in the interface: a texture and the rectangle of it that the sprite shows.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Texture2D;

class Sprite : public Object {
public:
    static constexpr std::string_view kAssetClass = "Sprite";
    // A sprite showing the whole of its own texture.
    Sprite(std::string name, std::unique_ptr<Texture2D> texture);
    ~Sprite() override;

    Texture2D* texture() const { return texture_.get(); }
    // x, y, width, height in pixels.
    const Vector4& rect() const { return rect_; }

private:
    std::unique_ptr<Texture2D> texture_;
    Vector4 rect_;
};

}  // namespace engine
