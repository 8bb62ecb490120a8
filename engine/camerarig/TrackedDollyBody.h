#pragma once
// The body of a virtual camera that rides a spline at a normalised position.

#include "engine/anim/BezierSpline.h"
#include "engine/core/Component.h"

namespace engine {

class VirtualCamera;

class TrackedDollyBody : public Component {
public:
    Handle<BezierSpline> path;
    // 0 (start) to 1 (end).
    float pathPosition = 0;
    // World offset from the point on the path.
    Vector3 pathOffset{0};

    void Apply(VirtualCamera& camera);
    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
