/*
 * Describes a sphere as a ColliderShape and tests points against it directly from the transform.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, engine::SphereCollider)

namespace engine {

void SphereCollider::Fields(FieldVisitor& v) {
    Collider::Fields(v);
    v("radius", radius);
}

ColliderShape SphereCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    // The radius goes out unscaled; ContainsPoint applies the scale itself.
    s.radius = radius;
    return s;
}

bool SphereCollider::ContainsPoint(const Vector3& worldPoint) const {
    // Absolute values let mirrored scales work: radius 0.5 under scale (1, -3, 2) gives r = 1.5. A
    // point exactly on the surface is outside.
    Vector3 sc = glm::abs(transform()->lossyScale());
    float r = radius * std::max({sc.x, sc.y, sc.z});
    return glm::length(worldPoint - transform()->TransformPoint(center)) < r;
}

}  // namespace engine
