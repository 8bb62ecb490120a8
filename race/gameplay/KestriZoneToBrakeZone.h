#pragma once
// The track-zone trigger of a race car: maps each zone box the car enters onto the car's zone fields
// (brake, curve, no-throttle, maximum velocity) and finishes the car in a finish zone of its last lap.

#include "engine/core/Component.h"
#include "toolkit/tracktool/Kestrix_Zone_Data.h"

class RaceGameplayCar_Controller;

class KestriZoneToBrakeZone : public engine::Component {
public:
    engine::Handle<RaceGameplayCar_Controller> gameplayCar;
    engine::Handle<Kestrix_Zone_Data> _kestrix_Zone;

    void OnTriggerEnter(engine::Collider& other) override;
    void Fields(engine::FieldVisitor& v) override;
};
