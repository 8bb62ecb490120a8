/*
 * Decodes PNG bytes to RGBA pixels and encodes them back, using the stb libraries. Their code is
 * compiled into this file as static functions, so it cannot clash with another copy in the
 * program. Both directions use four bytes per pixel with no padding between rows.
 */
#include "engine/bundles/Texture2D.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop

#include <climits>

namespace engine {

Texture2D::Texture2D(std::string name, int width, int height, std::vector<uint8_t> rgba)
    : Object(std::move(name)), width_(width), height_(height), rgba_(std::move(rgba)) {}

std::unique_ptr<Texture2D> Texture2D::DecodePng(std::string name, std::string_view bytes,
                                                std::string& error) {
    // stb takes lengths as int, so a longer input must be refused before the cast below.
    if (bytes.size() > INT_MAX) {
        error = "image too large";
        return nullptr;
    }
    auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    int len = static_cast<int>(bytes.size());
    int w = 0, h = 0, channels = 0;
    // Only the header is read here, so the size can be checked before memory is spent on the
    // pixels.
    if (!stbi_info_from_memory(data, len, &w, &h, &channels)) {
        error = std::string("not a PNG image: ") + stbi_failure_reason();
        return nullptr;
    }
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) {
        error = "image size out of range";
        return nullptr;
    }
    // The last argument asks for four channels whatever the file has; channels still reports the
    // file's own count, such as 3 for RGB.
    stbi_uc* px = stbi_load_from_memory(data, len, &w, &h, &channels, 4);
    if (!px) {
        error = std::string("damaged PNG image: ") + stbi_failure_reason();
        return nullptr;
    }
    // The pixels are copied into the vector because stb's buffer has to be released with its own
    // function.
    std::vector<uint8_t> rgba(px, px + static_cast<size_t>(w) * h * 4);
    stbi_image_free(px);
    return std::make_unique<Texture2D>(std::move(name), w, h, std::move(rgba));
}

std::string Texture2D::EncodePng(int width, int height, const std::vector<uint8_t>& rgba) {
    std::string out;
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) return out;
    // stb hands over the output through this callback, so each piece is appended to the string
    // passed as ctx.
    auto sink = [](void* ctx, void* data, int size) {
        static_cast<std::string*>(ctx)->append(static_cast<char*>(data), size);
    };
    stbi_write_png_to_func(sink, &out, width, height, 4, rgba.data(), width * 4);
    return out;
}

}  // namespace engine
