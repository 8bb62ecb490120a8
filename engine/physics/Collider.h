#pragma once
// Base of the shapes that take part in collisions, triggers and ray casts. A collider belongs to the nearest
// enabled rigid body above it (its own object included); without one it is static. Edits of the shape
// values and of `isTrigger` apply at the next physics step; a changed object scale when it is re-enabled.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicMaterial.h"

namespace engine {

class Rigidbody;
namespace detail {
struct PhysicsBody;
}

// What a collider asks the physics world to build, in the collider object's local space.
struct ColliderShape {
    enum class Kind { None, Box, Sphere, Mesh };
    Kind kind = Kind::None;
    Vector3 size{1, 1, 1};                           // box
    float radius = 0.5f;                             // sphere
    const std::vector<Vector3>* vertices = nullptr;  // mesh
    const std::vector<int>* triangles = nullptr;
};

class Collider : public Component {
public:
    bool isTrigger = false;
    Vector3 center{0, 0, 0};
    Handle<PhysicMaterial> sharedMaterial;

    // The rigid body this collider moves with, or none for a static collider.
    Rigidbody* attachedRigidbody() const;

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    // Engine side.
    virtual ColliderShape shape() const { return {}; }
    // Whether a world point lies inside the solid shape (rays that start inside skip the collider).
    virtual bool ContainsPoint(const Vector3& worldPoint) const { return false; }
    detail::PhysicsBody* body = nullptr;
};

}  // namespace engine
