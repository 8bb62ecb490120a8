/*
 * Supplies the race camera's settings and names them to the field visitor. Current prefers the
 * published asset and otherwise returns one shared set of defaults, so callers need no null check.
 */
#include "race_view/camera/RaceCamera_Config.h"

const RaceCamera_Config& RaceCamera_Config::Current() {
    // Built on the first call and kept until the program ends, so a reference to it stays valid.
    // Its curves are default-constructed, without authored keys.
    static const RaceCamera_Config defaults;
    return instance ? *instance : defaults;
}

void RaceCamera_Config::Fields(engine::FieldVisitor& v) {
    v("initialAnimationFieldOfViewCurve", initialAnimationFieldOfViewCurve);
    v("followOffsetY", followOffsetY);
    v("followOffsetY_Brake", followOffsetY_Brake);
    v("followOffsetZ", followOffsetZ);
    v("followOffsetZ_Brake", followOffsetZ_Brake);
    v("heavyShake_AmplitudeGain", heavyShake_AmplitudeGain);
    v("heavyShake_FrequencyGain", heavyShake_FrequencyGain);
    v("softShake_LerpSpeed_A", softShake_LerpSpeed_A);
    v("softShake_AmplitudeGain_A", softShake_AmplitudeGain_A);
    v("softShake_AmplitudeGain_B", softShake_AmplitudeGain_B);
    v("softShake_LerpSpeed_B", softShake_LerpSpeed_B);
    v("softShake_FrequencyGain_A", softShake_FrequencyGain_A);
    v("softShake_FrequencyGain_B", softShake_FrequencyGain_B);
    v("wallCrash_CameraShake_Force", wallCrash_CameraShake_Force);
    v("wallCrash_CameraShake_Time", wallCrash_CameraShake_Time);
    v("crashSlowdownCameraWeightCurve", crashSlowdownCameraWeightCurve);
    v("crashZoomCurveY", crashZoomCurveY);
    v("crashZoomCurveZ", crashZoomCurveZ);
}
