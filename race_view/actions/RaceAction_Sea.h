#pragma once
// The sea's swell: the water moves up and down along a wave curve, its own or the built-in one.
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Math.h"
#include "race/presentation/RaceAction.h"

class RaceAction_Sea : public RaceAction {
public:
    static constexpr float SCRIPTED_CURVE_SMOOTH_STRENGTH = 1;

    bool useSpecificCurve = false;
    engine::AnimationCurve specificCurve;
    engine::Vector3 initialPosition{0, 0, 0};
    engine::AnimationCurve scriptedCurve;
    engine::AnimationCurve targetCurve;
    float timer = 0;

    // The built-in wave: up 2 m over 2.7 s and back, with smoothed keys.
    static engine::AnimationCurve ScriptedCurve();

    void Start() override;
    void Base_Step() override;
    void Fields(engine::FieldVisitor& v) override;
};
