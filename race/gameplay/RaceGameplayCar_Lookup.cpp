/*
 * Answers two kinds of question from the gameplay scene's references: which car owns a collider,
 * by scanning the car list, and which track object belongs to a lap slot, by walking from slot to
 * track to container to waypoint. The scene references are read afresh in each call, so nothing is
 * cached here across a scene change. A missing link anywhere ends in a null pointer or a count of
 * 0.
 */
#include "race/gameplay/RaceGameplayCar_Lookup.h"

#include "race/gameplay/RaceGameplayCar_Controller.h"
#include "race/gameplay/RaceGameplay_SceneReferences.h"

namespace race_lookup {

namespace {
// The slot is checked before the track is asked for, so -1 or a slot one past the end gives null.
// The slot functions below rely on this one check.
GameplayTrack_Controller* Track(int slot) {
    RaceGameplay_SceneReferences* refs = RaceGameplay_SceneReferences::instance;
    if (!refs || slot < 0 || slot >= static_cast<int>(refs->tracksInfo.size())) return nullptr;
    return refs->Return_TrackInfo(slot);
}
}  // namespace

RaceGameplayCar_Controller* Return_GameplayCar_ByBodyCollider(const engine::Collider* col) {
    RaceGameplay_SceneReferences* refs = RaceGameplay_SceneReferences::instance;
    // A null collider has to be turned away here, otherwise it would match the first car whose own
    // body collider is empty.
    if (!refs || !col) return nullptr;
    for (RaceGameplayCar_Controller* car : refs->allGameplayCars)
        if (car && car->col.get() == col) return car;
    return nullptr;
}

RaceGameplayCar_Controller* Return_GameplayCar_ByDraftCollider(const engine::Collider* col) {
    RaceGameplay_SceneReferences* refs = RaceGameplay_SceneReferences::instance;
    if (!refs || !col) return nullptr;
    for (RaceGameplayCar_Controller* car : refs->allGameplayCars)
        if (car && car->carSectionDraft.draftCol.get() == col) return car;
    return nullptr;
}

RaceGameplayCar_Controller* Return_PlayerGameplayCar() {
    RaceGameplay_SceneReferences* refs = RaceGameplay_SceneReferences::instance;
    return refs ? refs->playerGameplayCar : nullptr;
}

int Return_GameplayCarCount() {
    RaceGameplay_SceneReferences* refs = RaceGameplay_SceneReferences::instance;
    // The size includes empty entries, which the searches above skip.
    return refs ? static_cast<int>(refs->allGameplayCars.size()) : 0;
}

RCC_WaypointContainer* Return_Waypoints(int slot) {
    GameplayTrack_Controller* track = Track(slot);
    return track ? track->trackWaypointContainer.get() : nullptr;
}

RCC_KestrixZoneContainer* Return_KestrixZones(int slot) {
    GameplayTrack_Controller* track = Track(slot);
    return track ? track->kestrixZoneContainer.get() : nullptr;
}

RCC_Waypoint* Return_Waypoint(int slot, int index) {
    RCC_WaypointContainer* c = Return_Waypoints(slot);
    // With 40 waypoints the valid indices are 0 to 39. Container and range are both tested here so
    // callers can pass an unset target such as -1.
    if (!c || index < 0 || index >= static_cast<int>(c->waypoints.size())) return nullptr;
    return c->waypoints[index].get();
}

int Return_WaypointCount(int slot) {
    RCC_WaypointContainer* c = Return_Waypoints(slot);
    return c ? static_cast<int>(c->waypoints.size()) : 0;
}

}  // namespace race_lookup
