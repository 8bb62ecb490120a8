#pragma once
// A lens extension of a virtual camera: chooses the field of view that shows its target at a set width,
// kept between a minimum and a maximum.

#include "engine/core/Component.h"

namespace engine {

class VirtualCamera;

class FollowZoom : public Component {
public:
    // World width the target should fill on screen.
    float width = 2;
    float minFOV = 3;
    float maxFOV = 60;

    // The field of view for the camera's look-at target (or its follow target), within the bounds; the
    // lens's own when it has neither.
    float FieldOfView(const VirtualCamera& camera) const;
    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
