#pragma once
// Surface properties shared between colliders as an asset. Two colliders stand on the same surface when
// they hold the very same material object; names are for people only.

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"

namespace engine {

class PhysicMaterial : public Object {
public:
    PhysicMaterial() = default;
    explicit PhysicMaterial(std::string name) : Object(std::move(name)) {}

    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0;

    void Fields(FieldVisitor& v) {
        v("dynamicFriction", dynamicFriction);
        v("staticFriction", staticFriction);
        v("bounciness", bounciness);
    }
};

}  // namespace engine
