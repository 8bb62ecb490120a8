/*
 * Describes a box to the physics world and tests points against it in the object's local space,
 * where scale and rotation drop out.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, engine::BoxCollider)

namespace engine {

void BoxCollider::Fields(FieldVisitor& v) {
    Collider::Fields(v);
    v("size", size);
}

ColliderShape BoxCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.size = size;
    return s;
}

bool BoxCollider::ContainsPoint(const Vector3& worldPoint) const {
    // Strict comparison: at size 1, a point at 0.5 on the face is outside.
    Vector3 p = transform()->InverseTransformPoint(worldPoint) - center;
    return std::fabs(p.x) < size.x * 0.5f && std::fabs(p.y) < size.y * 0.5f && std::fabs(p.z) < size.z * 0.5f;
}

}  // namespace engine
