#pragma once
// Engine side: exact ray tests for boxes and spheres, alone or as the children of a moving body (Bullet's
// iterative casts lose hits on shapes kilometres wide, and are slow); meshes go through Bullet.

#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RayGrid.h"

namespace engine::detail {

struct PhysicsBody;

class RayShapes {
public:
    // The shapes of a body made of boxes and spheres only, where they stand now, appended to `out`; false
    // (nothing appended) for any other body.
    static bool Append(const PhysicsBody& b, std::vector<RayShape>& out);
    // Where the ray first meets the shape (`t` along it, with the surface normal there); false when it
    // misses or starts inside.
    static bool Cast(const RayShape& s, const PhysicsWorld::RayQuery& q, float& t, Vector3& normal);
};

}  // namespace engine::detail
