#pragma once
// The renderer's asset kinds as bundles carry them: textures and sprites as PNG bytes, materials as
//   {"shader": "Game/Car Body", "renderQueue": 2000, "keywords": ["_EMISSION"],
//    "properties": {"_Smoothness": 0.7, "_Color": [1, 1, 1, 1], "_MainTex": {"texture": "Car - Evo (blue)"}}}
// where a texture property names another asset of the same bundle.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/JsonFields.h"

namespace engine {

class Material;
class Object;
class Texture2D;

class RenderAssets {
public:
    // None, with the reason, when the bytes are not an image within the renderer's limits.
    static std::unique_ptr<Texture2D> DecodeTexture(std::string name, std::string_view png,
                                                    std::string& error);
    static std::unique_ptr<Material> ReadMaterial(std::string name, const Json& j,
                                                  const std::function<Object*(std::string_view)>& resolve,
                                                  std::string& error);
    // PNG bytes of RGBA pixels, rows from the top (the content builder and tests make images with it).
    static std::string EncodePng(int width, int height, const std::vector<uint8_t>& rgba);
};

}  // namespace engine
