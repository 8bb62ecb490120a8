/*
 * Execute turns speed and elapsed time into a signed step, lets the spline convert that to a new
 * parameter, brings the parameter back into range by travel mode, and has Place write the
 * transform. The direction and end flags carry over between calls; ResetTravel restores both but
 * leaves NormalizedT alone. The completion event goes out last, so handlers find the object
 * already moved.
 */
#include "engine/anim/BezierWalker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_AS(engine::Component, engine::BezierWalker, "BezierWalker")

namespace engine {

void BezierWalker::Fields(FieldVisitor& v) {
    v("spline", spline);
    v("travelMode", travelMode);
    v("speed", speed);
    v("NormalizedT", NormalizedT);
    v("lookForward", lookForward);
}

void BezierWalker::ResetTravel() {
    endReached_ = false;
    forward_ = true;
}

void BezierWalker::Place() {
    BezierSpline* s = spline.get();
    if (!s) return;
    transform()->SetPosition(s->GetPoint(NormalizedT));
    if (lookForward) {
        Vector3 dir = s->GetTangent(NormalizedT);
        if (!forward_ || speed < 0) dir = -dir;
        transform()->SetRotation(math::LookRotation(dir));
    }
}

void BezierWalker::Execute(float deltaTime) {
    BezierSpline* s = spline.get();
    if (!s) return;
    const float step = speed * deltaTime * (forward_ ? 1.0f : -1.0f);
    float t = s->MoveAlongSpline(NormalizedT, step);
    bool completed = false;
    switch (travelMode) {
        case TravelMode::Once:
            if (t >= 1 || t <= 0) {
                t = std::clamp(t, 0.0f, 1.0f);
                // Only reaching the far end (or the start, walking backwards) completes the travel.
                completed = (speed >= 0 ? t >= 1 : t <= 0) && !endReached_;
                // Latched, so a walker resting at its end does not complete again until
                // ResetTravel.
                endReached_ = endReached_ || completed;
            }
            break;
        case TravelMode::Loop:
            if (t >= 1 || t < 0) {
                // Removing the whole part keeps the overshoot: 1.25 becomes 0.25 and -0.25 becomes
                // 0.75.
                t -= std::floor(t);
                completed = true;
            }
            break;
        case TravelMode::PingPong:
            if (t >= 1) {
                // Overshoot is mirrored, so 1.1 becomes 0.9.
                t = std::max(0.0f, 2 - t);
                forward_ = !forward_;
                completed = true;
            } else if (t <= 0 && step < 0) {
                t = std::min(1.0f, -t);
                forward_ = !forward_;
                completed = true;
            }
            break;
    }
    NormalizedT = t;
    Place();
    if (completed && onPathCompleted.HasHandlers()) onPathCompleted();
}

}  // namespace engine
