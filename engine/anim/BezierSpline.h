#pragma once
// A path of cubic Bezier segments through points with in and out handles, in the local space of its
// object; read at a normalised position 0..1 over the whole path, and walked by distance.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A point of the path and its two handles, each relative to the point.
struct BezierPoint {
    Vector3 position{0};
    Vector3 handleIn{0};
    Vector3 handleOut{0};
    void Fields(FieldVisitor& v);
};

class BezierSpline : public Component {
public:
    std::vector<BezierPoint> points;
    // Closed: the last point joins the first again.
    bool loop = false;

    // The world point at normalised position t (clamped to 0..1; wrapped when looped). A path without
    // points reads as its object's position.
    Vector3 GetPoint(float t) const;
    // The world direction of travel at t, unit length (forward of the object when it cannot be told).
    Vector3 GetTangent(float t) const;
    // Length in world units, measured along the path.
    float length() const;
    // The normalised position `distance` world units further along from t (negative: back). Not clamped
    // or wrapped: callers decide what the ends mean.
    float MoveAlongSpline(float t, float distance) const;

    void Fields(FieldVisitor& v) override;

private:
    int SegmentCount() const;
    Vector3 LocalPoint(float t) const;
    // Cumulative lengths at evenly spaced normalised positions, remade when the path or its pose change.
    const std::vector<float>& Lengths() const;

    mutable std::vector<float> lengths_;
    mutable std::vector<BezierPoint> measuredPoints_;
    mutable uint64_t measuredPose_ = ~0ull;
    mutable bool measuredLoop_ = false;
};

}  // namespace engine
