#pragma once
// One track zone: its trigger box and what it does to a car that enters it (brake, cut the throttle, cap the
// speed, announce a curve, count the finish).

#include "engine/physics/BoxCollider.h"
#include "toolkit/tracktool/Kestrix_Zone.h"

class Kestrix_Zone_Data : public Kestrix_Zone {
public:
    enum class StrenghtLevel : int32_t { Weak = 0, Medium = 1, Strong = 2, None = 3 };

    // The zone container accepts a touched collider only when it is this very box.
    engine::Handle<engine::BoxCollider> box;
    bool brakeZone = false;
    float brakeStrength = 0.35f;
    // km/h; no braking at or below it.
    float minSpeedForBrake = 150;
    // The braking blend runs from the zone's position to this point.
    engine::Handle<engine::Transform> brakeZoneEndPivot;
    bool noThrottleZone = false;
    float minSpeedForNoThrottle = 60;
    bool maxVelocityZone = false;
    float maxVelocity = 170;
    bool curve = false;
    StrenghtLevel curveStrenghtLevel = StrenghtLevel::Weak;
    bool finishZone = false;

    void Fields(engine::FieldVisitor& v) override;
};
