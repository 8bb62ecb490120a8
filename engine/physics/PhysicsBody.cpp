/*
 * Links a physics body to the colliders it was made of: which transform it follows, which collider
 * a contact belongs to, which layers it stands for, and whether a collider still has the shape
 * recorded in its signature.
 */
#include "engine/physics/PhysicsBody.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/TriangleGrid.h"

namespace engine::detail {

PhysicsBody::PhysicsBody() = default;
PhysicsBody::~PhysicsBody() = default;

Transform* PhysicsBody::anchor() const {
    // Other kinds need at least one collider here, as front() on an empty list is undefined.
    return kind == Kind::Dynamic ? rigidbody->transform() : colliders.front()->transform();
}

// For a mesh only the array lengths are recorded, so a vertex moved in place leaves the signature
// matching.
PhysicsBody::ShapeSignature PhysicsBody::SignatureOf(const Collider& c) {
    ColliderShape s = c.shape();
    return {s.kind,
            s.size,
            c.center,
            s.radius,
            c.isTrigger,
            s.vertices ? s.vertices->size() : 0,
            s.triangles ? s.triangles->size() : 0};
}

bool PhysicsBody::ShapeSignature::Matches(const Collider& c) const {
    if (c.isTrigger != trigger || !(c.center == center)) return false;
    // Most colliders are plain boxes, whose shape is their size alone: read without making the whole shape.
    if (typeid(c) == typeid(BoxCollider))
        return kind == ColliderShape::Kind::Box && static_cast<const BoxCollider&>(c).size == size &&
               radius == ColliderShape{}.radius && vertices == 0 && triangles == 0;
    ColliderShape s = c.shape();
    return s.kind == kind && s.size == size && s.radius == radius &&
           (s.vertices ? s.vertices->size() : 0) == vertices &&
           (s.triangles ? s.triangles->size() : 0) == triangles;
}

Collider* PhysicsBody::ColliderAt(int childIndex) const {
    if (colliders.empty()) return nullptr;
    // Only a Dynamic body's index picks among its colliders; an index out of range, such as
    // Bullet's -1 for no child, falls back to the first.
    if (kind != Kind::Dynamic || childIndex < 0 || childIndex >= static_cast<int>(colliders.size()))
        return colliders.front();
    return colliders[childIndex];
}

void PhysicsBody::RefreshLayers(const uint32_t* matrix) {
    if (colliders.size() == 1) {
        // The clamp keeps the shift and the matrix index in range: layer 40 counts as 31.
        const int layer = std::clamp(colliders.front()->gameObject()->layer(), 0, 31);
        layerBits = 1u << layer;
        collideBits = matrix[layer];
        return;
    }
    // Colliders on layers 0 and 3 give layerBits 9 and matrix[0] | matrix[3], so the body's mask
    // can be wider than that of either collider.
    layerBits = 0;
    collideBits = 0;
    for (Collider* c : colliders) {
        int layer = std::clamp(c->gameObject()->layer(), 0, 31);
        layerBits |= 1u << layer;
        collideBits |= matrix[layer];
    }
}

}  // namespace engine::detail
