#pragma once
// PNG encoding and decoding of textures, in memory and to files.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture2D;

class ImageConversion {
public:
    // PNG bytes of the texture (RGB for RGB24 textures, RGBA otherwise).
    static std::vector<uint8_t> EncodeToPNG(const Texture2D& texture);
    // Replaces the texture's size and pixels with the decoded image; false (texture unchanged) for data that
    // is not an image or is larger than Texture2D::kMaxSize.
    static bool LoadImage(Texture2D& texture, const std::vector<uint8_t>& data);
    // Whether every chunk of a PNG lies inside its `size` bytes (true for data that is not a PNG). The
    // decoder sets memory aside for a chunk as its header declares, so a file declaring a chunk far larger
    // than itself is refused before it is decoded.
    static bool ChunksFit(const uint8_t* bytes, size_t size);
    // A new texture from a PNG (or JPEG) file, or none.
    static std::unique_ptr<Texture2D> ReadFile(const std::string& path);
};

}  // namespace engine
