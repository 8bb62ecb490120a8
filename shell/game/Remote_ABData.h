#pragma once
// The remote tuning overlay: the four curve-zone steering values, the weight of the steering assistance
// and the two brake-zone weights, which the tuning profile takes over when the remote record arrives.

#include <optional>
#include <string_view>

#include "engine/core/Fields.h"

class Remote_ABData {
public:
    float curveZone_MaxSteerInputValue = 0.4f;
    float curveZone_WeakSteerInputValue = 0.6f;
    float curveZone_MediumSteerInputValue = 0.8f;
    float curveZone_StrongSteerInputValue = 1.0f;
    float aiAssistanceWeight = 0.2f;
    float kestrixBrakeWeight = 1.0f;
    float kestrixBrakeWeightNitro = 0.5f;

    // The record in a remote text, by the rules for outside records. A steering or brake value of 0 would
    // leave the car unable to steer or brake in the zones, so a record that lacks any of the seven values,
    // or that is not JSON or has a wrong type or a non-finite number, gives none (logged).
    static std::optional<Remote_ABData> FromRemote(std::string_view _text);

    void Fields(engine::FieldVisitor& v) {
        v("curveZone_MaxSteerInputValue", curveZone_MaxSteerInputValue);
        v("curveZone_WeakSteerInputValue", curveZone_WeakSteerInputValue);
        v("curveZone_MediumSteerInputValue", curveZone_MediumSteerInputValue);
        v("curveZone_StrongSteerInputValue", curveZone_StrongSteerInputValue);
        v("aiAssistanceWeight", aiAssistanceWeight);
        v("kestrixBrakeWeight", kestrixBrakeWeight);
        v("kestrixBrakeWeightNitro", kestrixBrakeWeightNitro);
    }
};
