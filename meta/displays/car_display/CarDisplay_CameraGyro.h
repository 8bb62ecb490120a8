#pragma once
// Tilts a display's two camera pivots with the phone's accelerometer, within a few degrees of where they
// start.

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

class CarDisplay_CameraGyro : public engine::Component {
public:
    engine::Handle<engine::Transform> pivotX, pivotY;
    float velocityMultiplier = 25;
    float maxX = 10, maxY = 20;
    float startX = -15, startY = -20;
    float rotX = 0, rotY = 0;
    float initialRotX = 0, initialRotY = 0;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
};
