#pragma once
// Engine side: one object of the Bullet world and what it stands for — a rigid body with the colliders
// that move with it (a compound shape around the centre of mass), one static collider, or one trigger.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
class Transform;
}  // namespace engine

namespace engine::detail {

inline btVector3 ToBt(const Vector3& v) {
    return {v.x, v.y, v.z};
}
inline Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quaternion FromBt(const btQuaternion& q) {
    return Quaternion(q.w(), q.x(), q.y(), q.z());
}

class TriangleGrid;

struct PhysicsBody {
    PhysicsBody();
    ~PhysicsBody();
    enum class Kind { Dynamic, Static, Trigger };
    Kind kind = Kind::Static;
    Rigidbody* rigidbody = nullptr;    // Dynamic: the body; Trigger: the body it rides on, if any
    std::vector<Collider*> colliders;  // Dynamic: compound children in order; otherwise the one collider

    std::vector<std::unique_ptr<btCollisionShape>> shapes;  // children first, the root shape last
    std::unique_ptr<btTriangleIndexVertexArray> mesh;
    std::vector<btScalar> meshVertices;
    std::vector<int> meshTriangles;
    std::unique_ptr<btCollisionObject> object;
    // Static meshes: their triangles in world space for short rays, made at the first such ray.
    std::unique_ptr<TriangleGrid> rayMesh;
    btRigidBody* rigid = nullptr;  // Dynamic only

    Vector3 com{0, 0, 0};  // Dynamic: centre of mass in the body object's local space
    Vector3 writtenPosition{0, 0, 0};
    Quaternion writtenRotation{1, 0, 0, 0};
    // Static and trigger bodies: the collider transform's pose version at the last sync (most colliders of
    // a track never move, and are then not looked at again).
    uint64_t syncedPoseVersion = 0;
    Vector3 preVelocity{0, 0, 0}, preAngularVelocity{0, 0, 0};
    btVector3 force{0, 0, 0}, torque{0, 0, 0}, acceleration{0, 0, 0}, angularAcceleration{0, 0, 0};
    uint32_t layerBits = 0, collideBits = 0;
    // Waits for a rebuild (new, or its mass, centre of mass, kinematic flag, colliders or shapes changed).
    bool dirty = true;
    bool frozen = false;  // a body that cannot be simulated (no positive mass) stays where it is
    // Carried by wheels in this step, and their sub-step count.
    bool wheeled = false;
    int wheelSteps = 1;
    // A kinematic body moved by its transform glides there over the sub-steps of one physics step, so the
    // bodies it pushes see its real speed.
    bool gliding = false;
    btTransform glideFrom, glideTo;
    // The shape values each collider was built with (a change rebuilds the body).
    struct ShapeSignature {
        ColliderShape::Kind kind;
        Vector3 size, center;
        float radius;
        bool trigger;
        size_t vertices, triangles;
        bool operator==(const ShapeSignature&) const = default;
        // Whether the collider still has these values (SignatureOf(c) == *this, without making one).
        bool Matches(const Collider& c) const;
    };
    std::vector<ShapeSignature> built;
    // Continuous detection: the swept sphere's radius (0: off) and where the sub-step began.
    float sweepRadius = 0;
    btVector3 sweepFrom{0, 0, 0};
    static ShapeSignature SignatureOf(const Collider& c);

    Transform* anchor() const;
    // A body whose motion comes from the solver (asked by every wheel at every sub-step).
    bool simulated() const { return kind == Kind::Dynamic && rigid && !frozen && !rigidbody->isKinematic(); }
    Collider* ColliderAt(int childIndex) const;
    // Moved by the world: a rigid body, or a collider riding on one.
    bool moves() const { return kind == Kind::Dynamic || rigidbody != nullptr; }
    // The union of its colliders' layers, and the layers those collide with in `matrix`.
    void RefreshLayers(const uint32_t* matrix);
};

}  // namespace engine::detail
