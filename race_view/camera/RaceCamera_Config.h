#pragma once
// The race camera's configuration asset: the chase camera's offsets, its noise by speed and in rough
// states, the wall-crash shake, and the authored curves of the intro's field of view and the crash zoom.
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Object.h"

class RaceCamera_Config : public engine::Object {
public:
    static inline engine::Handle<RaceCamera_Config> instance;

    engine::AnimationCurve initialAnimationFieldOfViewCurve;
    float followOffsetY = 2.3f;
    float followOffsetY_Brake = 2;
    float followOffsetZ = -6.5f;
    float followOffsetZ_Brake = -5;
    float heavyShake_AmplitudeGain = 0.3f;
    float heavyShake_FrequencyGain = 30;
    float softShake_LerpSpeed_A = 100;
    float softShake_AmplitudeGain_A = 0.05f;
    float softShake_AmplitudeGain_B = 0.1f;
    float softShake_LerpSpeed_B = 300;
    float softShake_FrequencyGain_A = 5;
    float softShake_FrequencyGain_B = 50;
    float wallCrash_CameraShake_Force = 75;
    float wallCrash_CameraShake_Time = 1;
    engine::AnimationCurve crashSlowdownCameraWeightCurve;
    engine::AnimationCurve crashZoomCurveY;
    engine::AnimationCurve crashZoomCurveZ;

    // The published asset, or the defaults when none is.
    static const RaceCamera_Config& Current();

    void Fields(engine::FieldVisitor& v);
};
