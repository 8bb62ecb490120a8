/*
 * Builds and evaluates keyframe curves. `Evaluate` and `AddKey` both search `keys` by bisection,
 * so the keys must be in time order; tangents are slopes in value per unit of time.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>

namespace engine {

void Keyframe::Fields(FieldVisitor& v) {
    v("time", time);
    v("value", value);
    v("inTangent", inTangent);
    v("outTangent", outTangent);
}

void AnimationCurve::Fields(FieldVisitor& v) { v("keys", keys); }

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Both inner tangents equal the line's slope, which makes the cubic a straight line: from (0,
    // 0) to (2, 4) the slope is 2. Equal times give 0 instead of a division by zero.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

int AnimationCurve::AddKey(float time, float value) {
    // A key at an already used time goes after the existing one. Indices from the returned one on
    // shift by one.
    auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    it = keys.insert(it, Keyframe{time, value, 0, 0});
    return static_cast<int>(it - keys.begin());
}

void AnimationCurve::SmoothTangents(int index, float weight) {
    if (index < 0 || index >= length()) return;
    Keyframe& k = keys[index];
    auto slope = [](const Keyframe& a, const Keyframe& b) {
        return b.time > a.time ? (b.value - a.value) / (b.time - a.time) : 0.0f;
    };
    float tangent = 0;
    const bool hasPrev = index > 0, hasNext = index + 1 < length();
    if (hasPrev && hasNext) {
        const Keyframe &a = keys[index - 1], &b = keys[index + 1];
        // For keys (0, 0), (1, 1) and (3, 9) the slopes are 1 and 4, and the middle tangent is (1
        // * 2 + 4 * 1) / 3 = 2, as on the parabola of squares.
        const float d1 = k.time - a.time, d2 = b.time - k.time;
        // Each side's slope counts as much as the other side is long.
        tangent = d1 + d2 > 0 ? (slope(a, k) * d2 + slope(k, b) * d1) / (d1 + d2) : 0;
    } else if (hasPrev) {
        tangent = slope(keys[index - 1], k);
    } else if (hasNext) {
        tangent = slope(k, keys[index + 1]);
    }
    k.inTangent = k.outTangent = tangent * weight;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    // Past these returns the time lies strictly between the first and last key, so the search
    // below has a key on both sides.
    if (time >= keys.back().time) return keys.back().value;
    // Keys are kept in time order by their authors; an upper bound finds the segment.
    auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *it;
    const Keyframe& a = *(it - 1);
    float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    float t = (time - a.time) / dt;
    float t2 = t * t, t3 = t2 * t;
    // Hermite weights over t in 0..1; the tangents are multiplied by `dt` below because they are
    // per unit of time.
    float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace engine
