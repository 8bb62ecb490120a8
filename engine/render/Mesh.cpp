/*
 * Stores geometry in public arrays that callers fill directly, with the triangle lists kept
 * private so that they can be checked. The usual order is vertices first, then SetTriangles, which
 * tests indices against them, then MarkChanged, which refreshes the bounds. The version counter
 * rises on such changes, which lets a holder of a copy notice that it is stale; writing to the
 * arrays alone doesn't raise it.
 */
#include "engine/render/Mesh.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Mesh::Mesh(const Mesh& source)
    : Object(source.name()),
      vertices(source.vertices),
      normals(source.normals),
      uv(source.uv),
      uv2(source.uv2),
      colors(source.colors),
      dynamic(source.dynamic),
      subMeshes_(source.subMeshes_),
      bounds_(source.bounds_) {}

Mesh::~Mesh() {
    // The render system is told while the address is still this mesh's, before another object can
    // be given it.
    RenderSystem::ForgetMesh(this);
}

const std::vector<uint32_t>& Mesh::GetTriangles(int subMesh) const {
    // A shared empty list gives the returned reference something lasting to refer to when the
    // index is out of range.
    static const std::vector<uint32_t> none;
    return subMesh >= 0 && subMesh < subMeshCount() ? subMeshes_[subMesh] : none;
}

void Mesh::SetTriangles(std::vector<uint32_t> triangles, int subMesh) {
    if (subMesh < 0) return;
    // Sub-meshes skipped over by the growth stay empty.
    if (subMesh >= subMeshCount()) SetSubMeshCount(subMesh + 1);
    size_t n = vertices.size();
    bool bad = triangles.size() % 3 != 0;
    for (uint32_t i : triangles) bad = bad || i >= n;
    // One bad index, or a count that isn't a multiple of three, drops the whole list. The sub-mesh
    // remains, but empty.
    if (bad) {
        Log::Error("Mesh " + name() + ": triangle list does not fit the vertices, dropped");
        triangles.clear();
    }
    subMeshes_[subMesh] = std::move(triangles);
    ++version_;
}

std::vector<uint32_t> Mesh::triangles() const {
    std::vector<uint32_t> all;
    for (auto& s : subMeshes_) all.insert(all.end(), s.begin(), s.end());
    return all;
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds_ = {};
        return;
    }
    // Starting from the first vertex rather than zero keeps the origin out of the bounds of a mesh
    // that lies away from it.
    Vector3 lo = vertices[0], hi = vertices[0];
    for (auto& v : vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    bounds_.SetMinMax(lo, hi);
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3(0));
    for (auto& sub : subMeshes_)
        for (size_t i = 0; i + 2 < sub.size(); i += 3) {
            const Vector3 &a = vertices[sub[i]], &b = vertices[sub[i + 1]], &c = vertices[sub[i + 2]];
            // The cross product is left unnormalized: its length is twice the triangle's area, so
            // larger triangles weigh more in a shared vertex's normal.
            Vector3 n = glm::cross(b - a, c - a);
            normals[sub[i]] += n;
            normals[sub[i + 1]] += n;
            normals[sub[i + 2]] += n;
        }
    // A vertex used by no triangle, or whose sums cancel out, gets an upward normal instead of
    // NaN.
    for (auto& n : normals) n = glm::length(n) > 0 ? glm::normalize(n) : Vector3(0, 1, 0);
    ++version_;
}

void Mesh::Clear() {
    vertices.clear();
    normals.clear();
    uv.clear();
    uv2.clear();
    colors.clear();
    subMeshes_.clear();
    bounds_ = {};
    ++version_;
}

void Mesh::MarkChanged() {
    RecalculateBounds();
    ++version_;
}

std::unique_ptr<Mesh> Mesh::CreateBox(const Vector3& size) {
    auto m = std::make_unique<Mesh>("Box");
    Vector3 h = size * 0.5f;
    // Each face: normal, and two axes spanning it (u × v = normal, so triangles wind counter-clockwise).
    const Vector3 faces[6][3] = {{{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
                                 {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
                                 {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}};
    std::vector<uint32_t> tris;
    for (auto& f : faces) {
        Vector3 n = f[0], u = f[1], v = f[2];
        // Flips the first axis where the table's pair points inward. For the first face, -x × y is
        // -z against a normal of +z, so u becomes +x.
        if (glm::dot(glm::cross(u, v), n) < 0) u = -u;
        uint32_t base = static_cast<uint32_t>(m->vertices.size());
        const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (auto& c : corners) {
            // Every component of the sum is 1 or -1, so scaling by the half size lands on a
            // corner: size (2, 4, 6) gives (±1, ±2, ±3).
            m->vertices.push_back((n + u * c[0] + v * c[1]) * h);
            m->normals.push_back(n);
            m->uv.push_back({(c[0] + 1) * 0.5f, (c[1] + 1) * 0.5f});
        }
        tris.insert(tris.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    m->SetTriangles(std::move(tris), 0);
    m->MarkChanged();
    return m;
}

std::unique_ptr<Mesh> Mesh::CreatePlane(float sizeX, float sizeZ, int segments) {
    auto m = std::make_unique<Mesh>("Plane");
    // The upper limit keeps the grid to 513 × 513 vertices.
    segments = segments < 1 ? 1 : segments > 512 ? 512 : segments;
    int n = segments + 1;
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) {
            float fx = static_cast<float>(x) / segments, fz = static_cast<float>(z) / segments;
            m->vertices.push_back({(fx - 0.5f) * sizeX, 0, (fz - 0.5f) * sizeZ});
            m->normals.push_back({0, 1, 0});
            m->uv.push_back({fx, fz});
        }
    std::vector<uint32_t> tris;
    for (int z = 0; z < segments; ++z)
        for (int x = 0; x < segments; ++x) {
            // Rows hold n vertices. With 2 segments n is 3, and the cell at x = 1, z = 1 starts at
            // 4, giving triangles 4, 7, 5 and 5, 7, 8, which wind to face up.
            uint32_t i = z * n + x;
            tris.insert(tris.end(), {i, i + static_cast<uint32_t>(n), i + 1, i + 1,
                                     i + static_cast<uint32_t>(n), i + static_cast<uint32_t>(n) + 1});
        }
    m->SetTriangles(std::move(tris), 0);
    m->MarkChanged();
    return m;
}

}  // namespace engine
