#pragma once
// Finds the race's cars from the colliders they touch, and the track lists of a lap slot, through the
// gameplay scene's references; every answer is none when the race has no such thing.

#include "engine/physics/Collider.h"

class RaceGameplayCar_Controller;
class RCC_WaypointContainer;
class RCC_KestrixZoneContainer;
class RCC_Waypoint;

namespace race_lookup {

// The first car of the race whose body collider is `col`.
RaceGameplayCar_Controller* Return_GameplayCar_ByBodyCollider(const engine::Collider* col);
// The first car of the race whose slipstream box is `col`.
RaceGameplayCar_Controller* Return_GameplayCar_ByDraftCollider(const engine::Collider* col);
// The car the player drives.
RaceGameplayCar_Controller* Return_PlayerGameplayCar();
int Return_GameplayCarCount();

RCC_WaypointContainer* Return_Waypoints(int slot);
RCC_KestrixZoneContainer* Return_KestrixZones(int slot);
// Waypoint `index` of slot `slot`, or none outside the list.
RCC_Waypoint* Return_Waypoint(int slot, int index);
int Return_WaypointCount(int slot);

}  // namespace race_lookup
