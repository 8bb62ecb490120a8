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

    // Inserts a key at its place in time order (flat tangents); returns its index.
    int AddKey(float time, float value);
    // Gives the key at `index` equal in and out tangents following its neighbours (the slope of a parabola
    // through the key and the keys beside it, one-sided at the ends), scaled by `weight`: 0 flattens the
    // key, 1 follows the curve's shape. An index out of range changes nothing.
    void SmoothTangents(int index, float weight);

    // 0 for a curve without keys.
    float Evaluate(float time) const;
    int length() const { return static_cast<int>(keys.size()); }
    void Fields(FieldVisitor& v);
};

}  // namespace engine
