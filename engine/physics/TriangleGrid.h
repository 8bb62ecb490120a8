#pragma once
// Engine side: the triangles of a resting mesh in world space, filed by the ground-plane cells they cover,
// so that a short ray (a wheel looking for the road under it) tests the few triangles around it directly.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <vector>

namespace engine::detail {

class TriangleGrid {
public:
    // `vertices` as x, y, z triples in the mesh's own frame, `triangles` as index triples; `pose` places
    // them.
    void Build(const std::vector<btScalar>& vertices, const std::vector<int>& triangles,
               const btTransform& pose);
    bool built() const { return built_; }
    // Whether the segment's ground rectangle is small enough for the grid (longer rays go elsewhere).
    bool Covers(const btVector3& from, const btVector3& to) const;
    // The nearest crossing of the segment from..to below `fraction` (0..1), either side of a triangle;
    // `normal` is the triangle's, turned towards the segment's start.
    bool Cast(const btVector3& from, const btVector3& to, float& fraction, btVector3& normal);

private:
    int CellX(float x) const;
    int CellZ(float z) const;

    bool built_ = false;
    struct Triangle {
        btVector3 corner[3];
        btVector3 normal;  // not normalised: (b - a) x (c - a)
        float minX, maxX, minZ, maxZ;
    };
    std::vector<Triangle> triangles_;
    std::vector<int> cellStart_, cellItems_;  // cell c holds cellItems_[cellStart_[c] .. cellStart_[c + 1])
    std::vector<int> large_;                  // triangles too large to file, tested by every ray
    std::vector<uint32_t> stamp_;             // the last query that tested each triangle
    uint32_t query_ = 0;
    float minX_ = 0, minZ_ = 0, cell_ = 1;
    int nx_ = 0, nz_ = 0;
};

}  // namespace engine::detail
