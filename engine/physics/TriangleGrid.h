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
    enum class Outcome { TooLong, Miss, Hit };
    // The nearest crossing of the segment from..to below `fraction` (0..1), either side of a triangle;
    // `normal` is the triangle's, unit length, turned towards the segment's start. TooLong, having looked at
    // nothing, when the segment's ground rectangle is too large for the grid (longer rays go elsewhere).
    Outcome Cast(const btVector3& from, const btVector3& to, float& fraction, btVector3& normal) const;

private:
    bool built_ = false;
    // Each triangle's ground rectangle, apart from the rest: most triangles a ray visits go no further.
    struct Bounds {
        float minX, maxX, minZ, maxZ;
    };
    struct Triangle {
        btVector3 corner[3];
        btVector3 normal;  // not normalised: (b - a) x (c - a)
        btVector3 unit;    // the normal normalised (zero for a triangle without area)
        float slack;       // how far below zero an edge test may come and still hit
    };
    std::vector<Bounds> bounds_;
    std::vector<Triangle> triangles_;
    std::vector<int> large_;  // triangles too large to file finely, in index order
    GroundCells cells_;
    // The large triangles again, filed by coarse cells: a ray within one coarse cell tests only those
    // there, in the same order as the whole list, so it finds what testing them all would.
    GroundCells largeCells_;
};

}  // namespace engine::detail
