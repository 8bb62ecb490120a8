/*
 * Keeps an image as four bytes per pixel in memory and fills it from colours, raw bytes or a
 * render target. Every format uses the same RGBA layout; for RGB24, clearing, SetPixel and
 * ReadPixels force alpha to opaque. Bulk changes bump the version themselves, while SetPixel
 * doesn't, so a run of SetPixel calls needs Apply at the end for the GPU copy to follow.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"

namespace engine {

namespace {
bool SizeOk(int w, int h) {
    return w > 0 && h > 0 && w <= Texture2D::kMaxSize && h <= Texture2D::kMaxSize;
}
}  // namespace

Color ColorFromBytes(const uint8_t* p) {
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void ColorToBytes(const Color& c, uint8_t* p) {
    // Clamps before scaling so that the result fits a byte: 0.5 becomes 127.5 and rounds to 128,
    // and 1.7 becomes 255.
    auto b = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    p[0] = b(c.r);
    p[1] = b(c.g);
    p[2] = b(c.b);
    p[3] = b(c.a);
}

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain, std::string name)
    : Texture(std::move(name)), format_(format), mipChain_(mipChain) {
    if (!Reinitialize(width, height)) {
        Log::Error("Texture2D: refused size " + std::to_string(width) + "x" + std::to_string(height));
        // Falls back to a single pixel, so the buffer is never empty and the clamping in GetPixel
        // has a valid range.
        Reinitialize(1, 1);
    }
}

bool Texture2D::Reinitialize(int width, int height) {
    if (!SizeOk(width, height)) return false;
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<size_t>(width) * height * 4, 0);
    // Alpha is every fourth byte, starting at index 3; an RGB24 image therefore starts as opaque
    // black.
    if (format_ == TextureFormat::RGB24)
        for (size_t i = 3; i < pixels_.size(); i += 4) pixels_[i] = 255;
    Touch();
    return true;
}

Color Texture2D::GetPixel(int x, int y) const {
    // Reads outside the image return the nearest edge pixel, whereas SetPixel ignores such
    // positions.
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    // Rows follow one another without padding: in an image 4 wide, pixel (1, 2) starts at byte (2
    // * 4 + 1) * 4 = 36.
    return ColorFromBytes(&pixels_[(static_cast<size_t>(y) * width_ + x) * 4]);
}

void Texture2D::SetPixel(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Color v = c;
    if (format_ == TextureFormat::RGB24) v.a = 1;
    ColorToBytes(v, &pixels_[(static_cast<size_t>(y) * width_ + x) * 4]);
}

void Texture2D::SetPixels32(std::vector<uint8_t> rgba) {
    // The buffer must match exactly; otherwise the old pixels and version are kept.
    if (rgba.size() != pixels_.size()) {
        Log::Error("Texture2D: pixel data does not match the texture size");
        return;
    }
    pixels_ = std::move(rgba);
    Touch();
}

void Texture2D::Fill(const Color& c) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) SetPixel(x, y, c);
    Touch();
}

void Texture2D::ReadPixels(const Rect& source, int destX, int destY) {
    // Fractions are cut off, so a width of 0.9 counts as 0 and nothing is read.
    int w = static_cast<int>(source.width), h = static_cast<int>(source.height);
    if (w <= 0 || h <= 0) return;
    std::vector<uint8_t> rgba = RenderSystem::ReadTarget(RenderTexture::active, static_cast<int>(source.x),
                                                         static_cast<int>(source.y), w, h);
    // The copy below steps through rows of w pixels, so a result of any other size is dropped and
    // the image stays unchanged.
    if (rgba.size() != static_cast<size_t>(w) * h * 4) return;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int tx = destX + x, ty = destY + y;
            // Only the pixels that land outside are skipped: with destX = -2 the first two source
            // columns are lost and the third goes to column 0.
            if (tx < 0 || ty < 0 || tx >= width_ || ty >= height_) continue;
            uint8_t* d = &pixels_[(static_cast<size_t>(ty) * width_ + tx) * 4];
            const uint8_t* s = &rgba[(static_cast<size_t>(y) * w + x) * 4];
            std::copy(s, s + 4, d);
            if (format_ == TextureFormat::RGB24) d[3] = 255;
        }
    Touch();
}

}  // namespace engine
