#pragma once
// A sphere collider of `radius` around `center`; a non-uniform scale uses its largest axis.

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    void Fields(FieldVisitor& v) override;
    ColliderShape shape() const override;
    bool ContainsPoint(const Vector3& worldPoint) const override;
};

}  // namespace engine
