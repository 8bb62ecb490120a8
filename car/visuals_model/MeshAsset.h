#pragma once
// Meshes as car bundles carry them: JSON with flat position, normal and texture-coordinate arrays and one
// index list per sub-mesh, read by the bundle loader of the class "Mesh" that this module adds.

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Mesh;
}

class MeshAsset {
public:
    static constexpr std::string_view kClassName = "Mesh";
    // Largest index list accepted per sub-mesh, and most sub-meshes.
    static constexpr size_t kMaxIndices = size_t{1} << 22;
    static constexpr int kMaxSubMeshes = 64;

    static std::string Write(const engine::Mesh& mesh);
    // None, with the reason, when the bytes are not a mesh within the limits.
    static std::unique_ptr<engine::Mesh> Read(std::string name, std::string_view bytes, std::string& error);
    // Makes bundles able to load meshes (done once when the module loads; safe to call again).
    static void RegisterLoader();
};
