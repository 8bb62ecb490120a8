#pragma once
// Handheld-style shake of a virtual camera: small position and rotation offsets that wander smoothly,
// scaled by an amplitude gain and sped up by a frequency gain. The same seed gives the same shake.

#include <cstdint>

#include "engine/camerarig/CameraState.h"
#include "engine/core/Component.h"

namespace engine {

class CameraNoise : public Component {
public:
    float amplitudeGain = 1;
    float frequencyGain = 1;
    int seed = 0;
    // Offsets at gain 1: position in the camera's frame (units), rotation in degrees (pitch, yaw, roll).
    Vector3 positionAmplitude{0.03f, 0.03f, 0};
    Vector3 rotationAmplitude{0.4f, 0.4f, 0.2f};
    // Base frequency, cycles per second at gain 1.
    float frequency = 0.5f;

    // Advances the noise clock by `deltaTime` × `frequencyGain` and adds the offsets to `state`.
    void Apply(CameraState& state, float deltaTime);
    // The offsets at the current clock, at gain 1.
    void Offsets(Vector3& position, Vector3& rotation) const;
    void Fields(FieldVisitor& v) override;

private:
    double clock_ = 0;
};

}  // namespace engine
