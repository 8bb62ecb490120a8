#pragma once
// Engine side: the triangles of a resting mesh in world space, filed by the ground-plane cells they cover,
// so that a short ray (a wheel looking for the road under it) tests the few triangles around it directly.

#include <btBulletDynamicsCommon.h>

#include <vector>

#include "engine/physics/GroundCells.h"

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
    GroundCells::Span SpanOfRay(const btVector3& from, const btVector3& to) const;

    bool built_ = false;
    struct Triangle {
        btVector3 corner[3];
        btVector3 normal;  // not normalised: (b - a) x (c - a)
        float minX, maxX, minZ, maxZ;
    };
    std::vector<Triangle> triangles_;
    std::vector<int> large_;  // triangles too large to file finely, in index order
    GroundCells cells_;
    // The large triangles again, filed by coarse cells: a ray within one coarse cell tests only those
    // there, in the same order as the whole list, so it finds what testing them all would.
    GroundCells largeCells_;
};

}  // namespace engine::detail
