#pragma once
// The surface, bump and skid sounds of one wheel of a car's sound rig.
#include <optional>

#include "engine/core/Component.h"

namespace engine {
struct WheelHit;
}

class IRaceAudioCar_Wheel : public engine::Component {
public:
    virtual void Set_GroundIndex(std::optional<int> groundIndex) = 0;
    virtual void Set_WheelHit(const engine::WheelHit& hit) = 0;
    virtual void Set_Magnitude(float magnitude) = 0;
    virtual void Set_IsDoingFakeDrift(bool drifting) = 0;
    virtual void Set_FakeDriftAngle(float angle) = 0;
};
