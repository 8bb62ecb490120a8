#pragma once
// Triangles with positions, normals, two texture-coordinate sets and vertex colours, in one or more
// sub-meshes (one per material slot). Dynamic meshes are rewritten every frame (skid marks, particles).

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class Mesh : public Object {
public:
    // The most vertices accepted from outside data.
    static constexpr size_t kMaxVertices = 1u << 22;

    explicit Mesh(std::string name = {}) : Object(std::move(name)) {}
    // A private copy of another mesh's arrays and sub-meshes.
    Mesh(const Mesh& source);
    Mesh& operator=(const Mesh&) = delete;
    ~Mesh() override;

    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<Vector2> uv2;
    std::vector<Color> colors;

    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    void SetSubMeshCount(int count) { subMeshes_.resize(count < 0 ? 0 : count); }
    const std::vector<uint32_t>& GetTriangles(int subMesh) const;
    // Indices outside the vertex list are dropped with an error line.
    void SetTriangles(std::vector<uint32_t> triangles, int subMesh);
    // All sub-meshes' indices, in order.
    std::vector<uint32_t> triangles() const;

    const Bounds& bounds() const { return bounds_; }
    void RecalculateBounds();
    void RecalculateNormals();
    void Clear();
    // Call after changing the arrays so the GPU copy follows (also recomputes the bounds).
    void MarkChanged();
    bool dynamic = false;
    uint64_t version() const { return version_; }

    // A box of the given size centred on the origin, 24 vertices with face normals.
    static std::unique_ptr<Mesh> CreateBox(const Vector3& size = {1, 1, 1});
    // A flat plane on y = 0 facing up.
    static std::unique_ptr<Mesh> CreatePlane(float sizeX, float sizeZ, int segments = 1);

private:
    std::vector<std::vector<uint32_t>> subMeshes_;
    Bounds bounds_;
    uint64_t version_ = 1;
};

}  // namespace engine
