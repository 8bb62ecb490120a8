#pragma once
// A looping scale pulse of the tutorial panels, on real time.
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"

class Grower : public engine::Component {
public:
    engine::AnimationCurve animationCurve;
    float maxTime = 0, timer = 0;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
};
