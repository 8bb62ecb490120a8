#pragma once
// The blob shadow under a car model: laid on the track below the body and shrunk with the height above it.

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

class Section_Shadow {
public:
    static constexpr float SHADOW_RAYCAST_Y_OFFSET = 0.1f;
    static constexpr float MAX_SHADOW_DISTANCE = 6;
    static constexpr int TRACK_LAYER_INDEX = 6;

    engine::Handle<engine::Transform> bodyPivot;
    engine::Handle<engine::Transform> shadowReference;
    int layerMask = 0;

    void Initialize(engine::Transform* _bodyPivot, engine::Transform* _shadowReference);
    void Step(bool doShadow);

private:
    void Hide();

    engine::Vector3 _originPoint{0, 0, 0};
    float _distance = 0;
    float _lerp = 0;
    engine::Vector3 _scale{0, 0, 0};
};
