#pragma once
// A box collider of `size` around `center`, in its object's local space.

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vector3 size{1, 1, 1};

    void Fields(FieldVisitor& v) override;
    ColliderShape shape() const override;
    bool ContainsPoint(const Vector3& worldPoint) const override;
};

}  // namespace engine
