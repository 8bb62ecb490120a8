#pragma once
// The body of a virtual camera that stands at an offset from its follow target, in the target's frame
// turned by its heading only (the view stays level when the target pitches or rolls).

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class VirtualCamera;

class FollowOffsetBody : public Component {
public:
    // x right, y up, z forward of the target.
    Vector3 followOffset{0, 2, -6};
    // Seconds to close most of the gap to the wanted place; 0 lands on it every frame.
    float damping = 0;

    void Apply(VirtualCamera& camera, float deltaTime);
    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
