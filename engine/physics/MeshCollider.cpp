/*
 * Registers the mesh collider as a component, visits its fields and describes its shape.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, engine::MeshCollider)

namespace engine {

void MeshCollider::Fields(FieldVisitor& v) {
    Collider::Fields(v);
    v("vertices", vertices);
    v("triangles", triangles);
}

ColliderShape MeshCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Mesh;
    // The shape only borrows both arrays, so it must not outlive this collider.
    s.vertices = &vertices;
    s.triangles = &triangles;
    return s;
}

}  // namespace engine
