#pragma once
// Base of every image the renderer can sample: its size, sampling settings and the change counter the back
// end uses to know when to upload it again.

#include <cstdint>

#include "engine/core/Object.h"

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp };

class Texture : public Object {
public:
    explicit Texture(std::string name = {}) : Object(std::move(name)) {}
    ~Texture() override;

    int width() const { return width_; }
    int height() const { return height_; }
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;

    // Engine side: bumped on every change of the contents the GPU copy must follow.
    uint64_t version() const { return version_; }

protected:
    void Touch() { ++version_; }
    int width_ = 0, height_ = 0;

private:
    uint64_t version_ = 1;
};

}  // namespace engine
