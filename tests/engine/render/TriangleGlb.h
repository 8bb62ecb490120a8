/*
 * Builds a complete GLB file in memory from the inside out. Positions, indices and the optional
 * picture are packed into the binary chunk first, because the JSON records their offsets and
 * sizes; the JSON is then finished and padded, because the header and chunk headers record its
 * length. Both chunks are filled up to a multiple of four bytes, as the format requires.
 */
#pragma once
// A small glTF binary for the model reader's tests.

#include <cstdint>
#include <cstring>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace test_models {

// A one-triangle glTF binary with one node, one material and the given JSON additions.
// With `png`, the material's base texture is that picture, embedded in the binary chunk; `edit` changes the
// model's JSON last.
inline std::vector<uint8_t> TriangleGlb(const std::string& materialName, const nlohmann::json& extraBuffer = nullptr,
                                        const std::vector<uint8_t>& png = {},
                                        const std::function<void(nlohmann::json&)>& edit = nullptr) {
    std::vector<float> pos = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    // The fourth index is padding: the accessor counts 3 and its view covers 6 bytes. Positions
    // take 36 bytes and indices 8, so a picture starts at offset 44, already a multiple of four.
    std::vector<uint16_t> idx = {0, 1, 2, 0};  // padded to four bytes
    std::vector<uint8_t> bin(pos.size() * 4 + idx.size() * 2);
    std::memcpy(bin.data(), pos.data(), pos.size() * 4);
    std::memcpy(bin.data() + pos.size() * 4, idx.data(), idx.size() * 2);
    size_t pngOffset = bin.size();
    bin.insert(bin.end(), png.begin(), png.end());
    while (bin.size() % 4) bin.push_back(0);
    nlohmann::json j = {
        {"asset", {{"version", "2.0"}}},
        {"scene", 0},
        {"scenes", {{{"nodes", {0}}}}},
        {"nodes", {{{"name", "Body"}, {"mesh", 0}, {"translation", {2, 0, 0}}}}},
        {"materials", {{{"name", materialName}, {"extras", {{"shader", "Game/Car Body"}}}}}},
        {"meshes",
         {{{"name", "BodyMesh"},
           {"primitives", {{{"attributes", {{"POSITION", 0}}}, {"indices", 1}, {"material", 0}}}}}}},
        {"buffers", {{{"byteLength", bin.size()}}}},
        {"bufferViews",
         {{{"buffer", 0}, {"byteOffset", 0}, {"byteLength", 36}},
          {{"buffer", 0}, {"byteOffset", 36}, {"byteLength", 6}}}},
        {"accessors",
         {{{"bufferView", 0},
           {"componentType", 5126},
           {"count", 3},
           {"type", "VEC3"},
           {"min", {0, 0, 0}},
           {"max", {1, 1, 1}}},
          {{"bufferView", 1}, {"componentType", 5123}, {"count", 3}, {"type", "SCALAR"}}}},
    };
    // Buffer 0 is the binary chunk, so the addition becomes buffer 1. The default null adds
    // nothing.
    if (!extraBuffer.is_null()) j["buffers"].push_back(extraBuffer);
    if (!png.empty()) {
        // This is view 2, after positions and indices, which is the number the image refers to.
        // Its length is that of the picture without the padding.
        j["bufferViews"].push_back({{"buffer", 0}, {"byteOffset", pngOffset}, {"byteLength", png.size()}});
        j["images"] = {{{"name", "paint"}, {"bufferView", 2}, {"mimeType", "image/png"}}};
        j["textures"] = {{{"source", 0}}};
        j["materials"][0]["pbrMetallicRoughness"] = {{"baseColorTexture", {{"index", 0}}}};
    }
    // Runs before the JSON is turned into text, so the lengths written below include its changes.
    if (edit) edit(j);
    std::string json = j.dump();
    while (json.size() % 4) json += ' ';
    // Writes the low byte first, as GLB wants on any machine: 2 becomes 2, 0, 0, 0.
    auto u32 = [](std::vector<uint8_t>& out, uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    std::vector<uint8_t> glb;
    glb.insert(glb.end(), {'g', 'l', 'T', 'F'});
    u32(glb, 2);
    // The total covers the 12-byte file header, an 8-byte header for each of the two chunks, and
    // both padded bodies.
    u32(glb, static_cast<uint32_t>(12 + 8 + json.size() + 8 + bin.size()));
    u32(glb, static_cast<uint32_t>(json.size()));
    u32(glb, 0x4E4F534A);
    glb.insert(glb.end(), json.begin(), json.end());
    u32(glb, static_cast<uint32_t>(bin.size()));
    u32(glb, 0x004E4942);
    glb.insert(glb.end(), bin.begin(), bin.end());
    return glb;
}

}  // namespace test_models
