/*
 * Converts between textures, whose rows run bottom up, and image files, whose rows run top down,
 * so both directions flip the rows. Loading goes from ReadFile to LoadImage, which runs ChunksFit
 * and then a header check before any pixels are decoded. The texture is touched only after
 * decoding succeeds, so each refusal leaves it as it was.
 */
#include "engine/render/ImageConversion.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {
// The encoder may deliver its output in several pieces, so each call adds to the end of the vector
// passed as `context`.
void Append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    auto* bytes = static_cast<uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}
}  // namespace

std::vector<uint8_t> ImageConversion::EncodeToPNG(const Texture2D& t) {
    int w = t.width(), h = t.height(), channels = t.format() == TextureFormat::RGB24 ? 3 : 4;
    // The texture's rows run bottom up; a PNG's run top down.
    std::vector<uint8_t> rows(static_cast<size_t>(w) * h * channels);
    // Source pixels are read four bytes apart even for RGB24; with three channels the fourth byte
    // is skipped.
    const auto& px = t.pixels();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < channels; ++c)
                rows[(static_cast<size_t>(h - 1 - y) * w + x) * channels + c] =
                    px[(static_cast<size_t>(y) * w + x) * 4 + c];
    std::vector<uint8_t> out;
    if (!stbi_write_png_to_func(&Append, &out, w, h, channels, rows.data(), w * channels)) {
        Log::Error("PNG encoding failed");
        out.clear();
    }
    return out;
}

bool ImageConversion::ChunksFit(const uint8_t* bytes, size_t size) {
    static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (size < sizeof kSignature || std::memcmp(bytes, kSignature, sizeof kSignature) != 0) return true;
    // Each chunk: a 4-byte length, a 4-byte type, the data and a 4-byte checksum; the last is "IEND".
    size_t at = sizeof kSignature;
    // Twelve bytes is the smallest chunk, one without data. The loop condition also keeps `size -
    // at - 12` below from wrapping around.
    while (size - at >= 12) {
        const uint8_t* c = bytes + at;
        const size_t length = static_cast<size_t>(c[0]) << 24 | static_cast<size_t>(c[1]) << 16 |
                              static_cast<size_t>(c[2]) << 8 | c[3];
        if (length > size - at - 12) return false;
        if (std::memcmp(c + 4, "IEND", 4) == 0) return true;
        // A first chunk with 13 data bytes moves `at` from 8 to 8 + 12 + 13 = 33.
        at += 12 + length;
    }
    // The bytes ran out before an IEND chunk, so a truncated PNG is refused too.
    return false;
}

bool ImageConversion::LoadImage(Texture2D& t, const std::vector<uint8_t>& data) {
    // The decoder takes the length as an int, hence the upper limit.
    if (data.empty() || data.size() > static_cast<size_t>(INT32_MAX)) return false;
    if (!ChunksFit(data.data(), data.size())) {
        Log::Warning("Image refused: a PNG chunk runs past the end of the file");
        return false;
    }
    int w = 0, h = 0, n = 0;
    int len = static_cast<int>(data.size());
    // This reads just the header, so an oversized image is turned away before memory is set aside
    // for its pixels.
    if (!stbi_info_from_memory(data.data(), len, &w, &h, &n) || w <= 0 || h <= 0 || w > Texture2D::kMaxSize ||
        h > Texture2D::kMaxSize) {
        Log::Warning("Image refused: not a readable image or too large");
        return false;
    }
    // The final 4 asks for RGBA whatever the file holds; `n` still receives the file's own channel
    // count.
    uint8_t* decoded = stbi_load_from_memory(data.data(), len, &w, &h, &n, 4);
    if (!decoded) {
        Log::Warning(std::string("Image refused: ") + stbi_failure_reason());
        return false;
    }
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    // With h = 3, texture row 0 is copied from decoded row 2.
    for (int y = 0; y < h; ++y)
        std::copy_n(decoded + static_cast<size_t>(h - 1 - y) * w * 4, static_cast<size_t>(w) * 4,
                    px.begin() + static_cast<ptrdiff_t>(y) * w * 4);
    stbi_image_free(decoded);
    t.Reinitialize(w, h);
    t.SetPixels32(std::move(px));
    return true;
}

std::unique_ptr<Texture2D> ImageConversion::ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto t = std::make_unique<Texture2D>(1, 1, TextureFormat::RGBA32, false, path);
    if (!LoadImage(*t, data)) return nullptr;
    return t;
}

}  // namespace engine
