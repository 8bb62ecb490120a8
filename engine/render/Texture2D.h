#pragma once
// An image held in memory as 8-bit RGBA: written pixel by pixel, filled from a render target, decoded from
// and encoded to PNG.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Texture.h"

namespace engine {

enum class TextureFormat { RGBA32, RGB24 };

class Texture2D : public Texture {
public:
    // The largest side accepted from outside data; bigger images are refused rather than allocated.
    static constexpr int kMaxSize = 4096;

    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = false,
              std::string name = {});

    TextureFormat format() const { return format_; }
    bool mipChain() const { return mipChain_; }
    // Resizes and clears to transparent black; false (and unchanged) for sizes out of range.
    bool Reinitialize(int width, int height);

    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& c);
    // Raw RGBA bytes, rows from the bottom up.
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    void SetPixels32(std::vector<uint8_t> rgba);
    void Fill(const Color& c);
    // Marks the pixels changed so the GPU copy follows them.
    void Apply() { Touch(); }

    // Copies `source` from the active render target (RenderTexture::active, or the screen) to (destX, destY).
    void ReadPixels(const Rect& source, int destX, int destY);

private:
    TextureFormat format_;
    bool mipChain_;
    std::vector<uint8_t> pixels_;
};

// Colour of one 8-bit RGBA pixel and back (clamped, rounded).
Color ColorFromBytes(const uint8_t* rgba);
void ColorToBytes(const Color& c, uint8_t* rgba);

}  // namespace engine
