/*
 * Evaluates a chain of cubic Bezier segments and walks it by distance. Points are computed in
 * local space and then transformed to world space, where tangents and lengths are measured. Every
 * segment takes an equal share of the 0..1 position however long it is, so `MoveAlongSpline`
 * converts to distance and back through the cached table from `Lengths`.
 */
#include "engine/anim/BezierSpline.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_AS(engine::Component, engine::BezierSpline, "BezierSpline")

namespace engine {
namespace {
// More samples bring the measured length closer to the curve, at the cost of a larger table.
constexpr int kSamplesPerSegment = 24;

Vector3 Cubic(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, float t) {
    const float u = 1 - t;
    return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
}

bool SamePoints(const std::vector<BezierPoint>& a, const std::vector<BezierPoint>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].position != b[i].position || a[i].handleIn != b[i].handleIn || a[i].handleOut != b[i].handleOut)
            return false;
    return true;
}
}  // namespace

void BezierPoint::Fields(FieldVisitor& v) {
    v("position", position);
    v("handleIn", handleIn);
    v("handleOut", handleOut);
}

void BezierSpline::Fields(FieldVisitor& v) {
    v("points", points);
    v("loop", loop);
}

int BezierSpline::SegmentCount() const {
    const int n = static_cast<int>(points.size());
    if (n < 2) return 0;
    // Three points make two segments when open and three when looped, the extra one running from
    // last to first.
    return loop ? n : n - 1;
}

Vector3 BezierSpline::LocalPoint(float t) const {
    if (points.empty()) return Vector3(0);
    const int segments = SegmentCount();
    if (segments == 0) return points[0].position;
    t = loop ? t - std::floor(t) : std::clamp(t, 0.0f, 1.0f);
    const float scaled = t * segments;
    // Four open points have three segments, so t = 0.5 scales to 1.5: segment 1, half-way. At t =
    // 1 the limit keeps the last segment, read at its end.
    const int i = std::min(static_cast<int>(scaled), segments - 1);
    const float local = scaled - i;
    const BezierPoint& a = points[i];
    const BezierPoint& b = points[(i + 1) % points.size()];
    return Cubic(a.position, a.position + a.handleOut, b.position + b.handleIn, b.position, local);
}

Vector3 BezierSpline::GetPoint(float t) const {
    return transform()->TransformPoint(LocalPoint(t));
}

Vector3 BezierSpline::GetTangent(float t) const {
    const float h = 1e-3f;
    // The direction comes from two points close around t; at the ends of an open path one of them
    // is the end itself.
    const float a = loop ? t - h : std::max(0.0f, t - h);
    const float b = loop ? t + h : std::min(1.0f, t + h);
    const Vector3 d = GetPoint(b) - GetPoint(a);
    const float len = glm::length(d);
    return len > 1e-6f ? d / len : transform()->forward();
}

const std::vector<float>& BezierSpline::Lengths() const {
    const uint64_t pose = transform()->poseVersion();
    // Lengths are in world units, so a changed pose outdates them just as changed points do.
    if (pose == measuredPose_ && loop == measuredLoop_ && SamePoints(points, measuredPoints_)) return lengths_;
    measuredPose_ = pose;
    measuredLoop_ = loop;
    measuredPoints_ = points;
    // At least one sample gives the table two entries even for an empty path, which the indexing
    // in `MoveAlongSpline` needs.
    const int samples = std::max(1, SegmentCount() * kSamplesPerSegment);
    lengths_.assign(samples + 1, 0.0f);
    Vector3 last = GetPoint(0);
    for (int i = 1; i <= samples; ++i) {
        const Vector3 p = GetPoint(static_cast<float>(i) / samples);
        lengths_[i] = lengths_[i - 1] + glm::distance(last, p);
        last = p;
    }
    return lengths_;
}

float BezierSpline::length() const {
    return Lengths().back();
}

float BezierSpline::MoveAlongSpline(float t, float distance) const {
    const std::vector<float>& L = Lengths();
    const float total = L.back();
    // A path without length has no distance to walk, and the divisions by `total` need this
    // return.
    if (total <= 1e-6f) return t;
    const int samples = static_cast<int>(L.size()) - 1;
    // Distance covered at t, then the position of the new distance, both by the sampled table.
    auto distanceAt = [&](float x) {
        const float wrapped = loop ? x - std::floor(x) : std::clamp(x, 0.0f, 1.0f);
        const float s = wrapped * samples;
        const int i = std::min(static_cast<int>(s), samples - 1);
        return L[i] + (L[i + 1] - L[i]) * (s - i);
    };
    auto positionAt = [&](float d) {
        const auto it = std::lower_bound(L.begin(), L.end(), d);
        const int i = std::clamp(static_cast<int>(it - L.begin()), 1, samples);
        const float span = L[i] - L[i - 1];
        // Samples that coincide have no span to divide by; the earlier one is taken.
        const float f = span > 1e-6f ? (d - L[i - 1]) / span : 0;
        return (i - 1 + f) / samples;
    };
    // Whole laps already in t are kept. On an evenly paced loop of length 10, t = 1.75 plus 5
    // units gives target 12.5, one more lap and 2.5 left: 1 + 1 + 0.25 = 2.25.
    const float base = loop ? std::floor(t) : 0.0f;
    float target = distanceAt(t) + distance;
    // Past the ends: keep the overshoot in whole laps (looped) or in proportion (open).
    float laps = std::floor(target / total);
    // On an open path of length 10, a target of 12 returns 1.2 and one of -2 returns -0.2, so
    // callers can see how far past the end it went.
    if (!loop) {
        if (target < 0) return target / total;
        if (target > total) return 1 + (target - total) / total;
        laps = 0;
    }
    target -= laps * total;
    return base + laps + positionAt(target);
}

}  // namespace engine
