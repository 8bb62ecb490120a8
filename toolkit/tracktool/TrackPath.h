#pragma once
// The centre line of a built track, sampled densely, in one driving direction: position, heading frame,
// road half-width, shoulders, walls and curvature at every sample, and the pose at any distance.

#include <vector>

#include "engine/core/Math.h"

struct TrackSample {
    float distance = 0;
    engine::Vector3 position{0, 0, 0};
    engine::Vector3 forward{0, 0, 1};
    // Level right-hand direction.
    engine::Vector3 right{1, 0, 0};
    float halfWidth = 9;
    // Shoulder widths on the left and right (0: a wall stands at the road edge).
    float leftShoulder = 6, rightShoulder = 6;
    // Turn rate in degrees per metre, positive to the right.
    float turnRate = 0;
    int piece = 0;
    bool tunnel = false;
};

class TrackPath {
public:
    std::vector<TrackSample> samples;

    float length() const { return samples.empty() ? 0 : samples.back().distance; }
    // The sample interpolated at `distance` (clamped to the track).
    TrackSample At(float distance) const;
    // The same road driven the other way.
    TrackPath Reversed() const;
};
