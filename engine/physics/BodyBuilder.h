#pragma once
// Engine side: makes the Bullet object of a body from its colliders as they stand — one object for a static
// collider or a trigger, a rigid body with a compound shape around its centre of mass for a moving body —
// and puts it into the Bullet world.

#include <btBulletDynamicsCommon.h>

namespace engine {
class Collider;
}

namespace engine::detail {

struct PhysicsBody;
struct World;

class BodyBuilder {
public:
    // Takes the body's old object out of the world (keeping a rigid body's velocities) and builds it anew.
    static void Rebuild(World& w, PhysicsBody& b);
    // Where a static collider or trigger stands: a mesh at its object, any other shape at its centre.
    static btTransform PoseOf(const Collider& c);
};

}  // namespace engine::detail
