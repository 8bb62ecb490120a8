#pragma once
// Moves its object along a Bezier spline at a speed in world units per second: once to the end, looped,
// or back and forth. It is advanced by whoever owns it, one time step at a time.

#include "engine/anim/BezierSpline.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

enum class TravelMode { Once, Loop, PingPong };

class BezierWalker : public Component {
public:
    Handle<BezierSpline> spline;
    TravelMode travelMode = TravelMode::Once;
    // World units per second; negative walks backwards.
    float speed = 5;
    // Position along the spline, 0 (start) to 1 (end).
    float NormalizedT = 0;
    // The object also turns to face the way it travels.
    bool lookForward = false;

    // Raised once each time the walker reaches an end (every end, in Loop and PingPong).
    Event<> onPathCompleted;

    // Advances by `deltaTime` seconds and places the object; nothing without a spline.
    void Execute(float deltaTime);
    // Places the object at the current position without moving along.
    void Place();
    // Travelling Once, the end has been reached.
    bool endReached() const { return endReached_; }
    // Travelling PingPong, the walker is on its way back.
    bool movingForward() const { return forward_; }
    void ResetTravel();

    void Fields(FieldVisitor& v) override;

private:
    bool endReached_ = false;
    bool forward_ = true;
};

}  // namespace engine
