#pragma once
// Reads glTF 2.0 models (binary .glb, or .gltf with embedded buffers) into a detached object tree with
// MeshFilter/MeshRenderer pairs, and the meshes, materials and textures it uses. Materials keep their glTF
// names, so car slots are found by name; a material's "shader" extra picks one of the game's shaders.
// glTF's right-handed axes (-X right) become the engine's (+X right) by mirroring X, as is usual.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"

namespace engine {

struct GltfModel {
    std::unique_ptr<GameObject> root;
    std::vector<std::unique_ptr<Mesh>> meshes;
    std::vector<std::unique_ptr<Material>> materials;
    std::vector<std::unique_ptr<Texture2D>> textures;

    Material* FindMaterial(std::string_view name) const;
    Mesh* FindMesh(std::string_view name) const;
};

class GltfLoader {
public:
    // Deepest node nesting accepted.
    static constexpr int kMaxDepth = 64;

    // None (with a warning naming `label`) for data that is not a valid model; files outside the data are
    // never read.
    static std::optional<GltfModel> Load(const std::vector<uint8_t>& data, const std::string& label);
    static std::optional<GltfModel> LoadFile(const std::string& path);
};

}  // namespace engine
