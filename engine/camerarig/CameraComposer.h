#pragma once
// The aim of a virtual camera: turns it toward its look-at target so that the target sits at a chosen
// place on screen (0.5, 0.5 is the centre; x grows to the right, y upward).

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class VirtualCamera;

class CameraComposer : public Component {
public:
    float screenX = 0.5f;
    float screenY = 0.5f;
    // Added to the target's position, in the target's frame.
    Vector3 trackedObjectOffset{0};
    // Width over height of the view, for the horizontal placement.
    float aspect = 16.0f / 9.0f;

    void Apply(VirtualCamera& camera);
    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
