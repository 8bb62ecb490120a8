#include "race/race/CarConnections.h"

#include "race/gameplay/RaceGameplayCar_Controller.h"
#include "race/race/Car_Controller.h"

void CarConnections::CarConnections_Subscribe_All(Car_Controller* car) {
    if (car && car->gameplayCar) All(*car->gameplayCar, true);
}

void CarConnections::CarConnections_Unsubscribe_All(Car_Controller* car) {
    if (car && car->gameplayCar) All(*car->gameplayCar, false);
}

void CarConnections::CarConnections_AI(Car_Controller*) {}

void CarConnections::All(RaceGameplayCar_Controller& c, bool on) {
    using C = RaceGameplayCar_Controller;
    auto& health = c.carSectionHealth;
    auto& draft = c.carSectionDraft;
    health.onCarDeathActionA.Connect(on, {&c, &C::OnDeath});
    c.onCollisionEnterAction.Connect(on, {&health, &CarSection_Health::CollisionEnter});
    c.onCollisionEnterAction.Connect(on, {&c, &C::CollisionEnter});
    c.onCollisionExitAction.Connect(on, {&c, &C::CollisionExit});
    c.onTriggerEnterAction.Connect(on, {&draft, &CarSection_Draft::Enter_DraftZone});
    c.onTriggerExitAction.Connect(on, {&draft, &CarSection_Draft::Exit_DraftZone});
    c.onTriggerEnterAction.Connect(on, {&c, &C::Enter_DetectionZone});
    c.onTriggerExitAction.Connect(on, {&c, &C::Exit_DetectionZone});
    c.onTriggerEnterAction.Connect(on, {&c, &C::Enter_FinishAndCloseFinishZones});
    c.onTriggerEnterAction.Connect(on, {&c, &C::Enter_Waypoint});
    c.carSectionGear.onGearChangeAction.Connect(on, {&c.carSectionEngine, &CarSection_Engine::OnGearChange});
}
