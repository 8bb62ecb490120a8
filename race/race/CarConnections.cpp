#include "race/race/CarConnections.h"

#include "race/gameplay/RaceGameplayCar_Controller.h"
#include "race/gameplay/RaceGameplay_Manager.h"
#include "race/race/Car_Controller.h"
#include "race/race/RaceManager.h"

namespace {
RaceGameplay_Manager* GameMode() {
    return RaceManager::instance ? RaceManager::instance->raceGameplayManager.get() : nullptr;
}

}  // namespace

void CarConnections::CarConnections_Subscribe_All(Car_Controller* car) {
    if (car && car->gameplayCar) All(*car->gameplayCar, true);
}

void CarConnections::CarConnections_Unsubscribe_All(Car_Controller* car) {
    if (car && car->gameplayCar) All(*car->gameplayCar, false);
}

void CarConnections::CarConnections_AI(Car_Controller* car) {
    RaceManager* rm = RaceManager::instance;
    if (!car || !car->gameplayCar || !rm) return;
    car->gameplayCar->onStartTeleportAI.Add(rm, &RaceManager::OnTeleportAI);
}

void CarConnections::CarConnections_Subscribe_Player(RaceGameplayCar_Controller* c, bool on) {
    RaceManager* rm = RaceManager::instance;
    if (!c || !rm) return;
    c->onRaceProgresAction.Connect(on, {rm, &RaceManager::OnRaceProgress});
    if (RaceGameplay_Manager* gm = GameMode()) {
        c->onReachFinishTriggerAction.Connect(on, {gm, &RaceGameplay_Manager::Set_FinishZoneCamera_Player});
        gm->onCloseFinishStartAction.Connect(on, {&c->carSectionHealth, &CarSection_Health::Set_Inmune});
    }
    SubscribeCarWithFeedback(c, on);
    // The teleport and the minimap swap are the race's own business: a race without a camera still carries
    // the player's car through its tunnels.
    c->onStartPlayerTeleport.Connect(on, {rm, &RaceManager::OnPlayerTeleport});
    c->onSwapMinimap.Connect(on, {rm, &RaceManager::OnSwapMinimap});
}

void CarConnections::SubscribeCarWithFeedback(RaceGameplayCar_Controller* c, bool on) {
    if (!c) return;
    // The feedback handlers live in the presentation; they are connected when its managers exist.
    (void)on;
}

void CarConnections::All(RaceGameplayCar_Controller& c, bool on) {
    using C = RaceGameplayCar_Controller;
    if (RaceGameplay_Manager* gm = GameMode()) {
        gm->onRaceStartAction.Connect(on, {&c, &C::OnRaceStart});
        gm->onAllCarsReachedEndAction.Connect(on, {&c, &C::OnRaceEnd});
        gm->onOpenRaceEndAction.Connect(on, {&c, &C::OnOpenRaceEndAction});
        c.onReachFinishLineAction.Connect(on, {gm, &RaceGameplay_Manager::OnCarReachEnd});
        c.carSectionHealth.onCarDeathActionB.Connect(on, {gm, &RaceGameplay_Manager::OnCarDeath});
        c.carSectionHealth.onCarDeathActionD.Connect(on, {gm, &RaceGameplay_Manager::OnCarCrashAction});
    }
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
