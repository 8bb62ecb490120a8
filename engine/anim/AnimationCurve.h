#pragma once
// A float over time through keyframes with tangents (cubic Hermite between keys); held at the first and
// last values outside them.

#include <vector>

#include "engine/core/Fields.h"

namespace engine {

struct Keyframe {
    float time = 0, value = 0, inTangent = 0, outTangent = 0;
    void Fields(FieldVisitor& v);
};

class AnimationCurve {
public:
    std::vector<Keyframe> keys;

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> k) : keys(std::move(k)) {}
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);

    // 0 for a curve without keys.
    float Evaluate(float time) const;
    int length() const { return static_cast<int>(keys.size()); }
    void Fields(FieldVisitor& v);
};

}  // namespace engine
