#pragma once
// A decoded image: width, height and RGBA pixels, eight bits a channel, rows from the top.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Texture2D : public Object {
public:
    static constexpr std::string_view kAssetClass = "Texture2D";
    // Largest side accepted when decoding: images come from bundles.
    static constexpr int kMaxSide = 8192;

    Texture2D(std::string name, int width, int height, std::vector<uint8_t> rgba);
    // Decodes PNG bytes; none, with the reason, when they are not a PNG image within the limits.
    static std::unique_ptr<Texture2D> DecodePng(std::string name, std::string_view bytes, std::string& error);

    // PNG bytes of RGBA pixels (the content builder and tests make images with it).
    static std::string EncodePng(int width, int height, const std::vector<uint8_t>& rgba);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& pixels() const { return rgba_; }

private:
    int width_, height_;
    std::vector<uint8_t> rgba_;
};

}  // namespace engine
