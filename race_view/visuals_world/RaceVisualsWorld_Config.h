#pragma once
// The world visuals' configuration: the countdown's depth-of-field curves, the exposure and saturation
// curves after the player's death, and the tunnel-light materials with the curves of their fade.
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"

class RaceVisualsWorld_Config : public engine::Object {
public:
    static inline RaceVisualsWorld_Config* instance = nullptr;

    engine::AnimationCurve depthOfFieldStart;
    engine::AnimationCurve depthOfFieldEnd;
    engine::AnimationCurve deathPP_PostExposure;
    engine::AnimationCurve deathPP_Saturation;
    engine::Handle<engine::Material> deadLightAlwaysMat;
    engine::Handle<engine::Material> deadLightMat;
    engine::Handle<engine::Material> DeadLight_Off;
    engine::AnimationCurve lerpDeadLightMat;
    engine::AnimationCurve lerpDeadLightAlpha;

    void Fields(engine::FieldVisitor& v);
};
