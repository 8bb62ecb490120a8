/*
 * Looks the entered collider up among the zones of the car's current track and sets or clears the
 * matching zone fields on the car. A collider that is no zone of that track leaves the car
 * unchanged.
 */
#include "race/gameplay/KestriZoneToBrakeZone.h"

#include "engine/core/TypeRegistry.h"
#include "race/gameplay/RaceGameplayCar_Controller.h"
#include "race/gameplay/RaceGameplayCar_Lookup.h"
#include "race/gameplay_track/RCC_KestrixZoneContainer.h"

ENGINE_REGISTER(engine::Component, KestriZoneToBrakeZone)

void KestriZoneToBrakeZone::Fields(engine::FieldVisitor& v) {
    v("gameplayCar", gameplayCar);
}

void KestriZoneToBrakeZone::OnTriggerEnter(engine::Collider& other) {
    RaceGameplayCar_Controller* car = gameplayCar.get();
    if (!car) return;
    RCC_KestrixZoneContainer* zones = race_lookup::Return_KestrixZones(car->Return_CurrentTrackIndex());
    Kestrix_Zone_Data* z = zones ? zones->Return_WaypointByCollider(&other) : nullptr;
    _kestrix_Zone = z;
    if (!z) return;
    // Leaving a box does nothing here: a zone stays in force until an exit box with the same flag
    // is entered or another zone replaces it. An exit box clears by kind, whichever zone had set
    // the field.
    if (z->exitZone) {
        if (z->brakeZone) car->Set_KestrixZone_Brake(nullptr);
        if (z->curve) car->Set_CurveZone(-1);
        if (z->noThrottleZone) car->Set_KestrixZone_NoThrottle(nullptr);
        if (z->maxVelocityZone) car->Set_KestrixZone_MaxVelocity(nullptr);
    } else {
        if (z->brakeZone) car->Set_KestrixZone_Brake(z);
        if (z->curve) car->Set_CurveZone(static_cast<int>(z->curveStrenghtLevel));
        if (z->noThrottleZone) car->Set_KestrixZone_NoThrottle(z);
        if (z->maxVelocityZone) car->Set_KestrixZone_MaxVelocity(z);
    }
    if (z->finishZone && car->IsLastLap()) car->AddLap();
}
