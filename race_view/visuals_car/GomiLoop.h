#pragma once
// A decoration that floats and turns: it bobs by its height curve, looping at the curve's end, and spins
// about its vertical axis.
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class GomiLoop : public engine::Component {
public:
    // Degrees per second.
    float rotationSpeed = 3;
    engine::AnimationCurve levitateCurve;
    engine::Vector3 initialPos{0, 0, 0};
    float levitateMax = 0;
    float levitateTimer = 0;

    void Start() override;
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;
};
