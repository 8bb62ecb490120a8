/*
 * Passes the race's phases on to the HUD's information parts. Initialize prepares the parts while
 * the layer is hidden, OnRaceStart reveals it, and Step advances the flashes, player card,
 * approach indicator and notifications. A part whose handle is unset is skipped, so the layer
 * still runs without it.
 */
#include "race_view/hud/Canvas_RaceData.h"

#include "engine/core/TypeRegistry.h"
#include "race_view/hud/RaceData_ApproachIndicator.h"
#include "race_view/hud/RaceData_Notification.h"
#include "race_view/hud/RaceData_Player.h"
#include "race_view/hud/RaceData_Time.h"
#include "race_view/hud/RaceData_TopRight.h"

ENGINE_REGISTER_AS(engine::Component, Canvas_RaceData, "Canvas_RaceData")

void Canvas_RaceData::Fields(engine::FieldVisitor& v) {
    v("gameCanvas", gameCanvas);
    v("gameHideGroup", gameHideGroup);
    v("quickFlashes", quickFlashes);
    // Loaded into the handle player; the name raceData_Player belongs to the raw pointer that
    // Awake fills from it.
    v("raceData_Player", player);
    v("raceData_TopRight", topRight);
    v("raceData_Time", raceData_Time);
    v("raceData_ApproachIndicator", approachIndicator);
    v("raceData_Notification", raceData_Notification);
}

// Needs the handles filled beforehand: the raw pointers are taken once, so a handle changed later
// is not followed.
void Canvas_RaceData::Awake() {
    // What the race's car wiring reaches of this layer.
    raceData_Player = player.get();
    raceData_TopRight = topRight.get();
    raceData_ApproachIndicator = approachIndicator.get();
}

void Canvas_RaceData::Show(bool state) {
    if (gameCanvas) gameCanvas->Define_CanvasState(state);
}

void Canvas_RaceData::Initialize(const std::string& car, const std::string& element, bool evo, bool mirror,
                                 int totalCars) {
    Show(false);
    if (player) player->Initialize(car, element, evo);
    if (topRight) topRight->Initialize(totalCars);
    if (raceData_Time) raceData_Time->UpdateTimerTextColor({1, 1, 1, 1});
    if (approachIndicator) approachIndicator->Initialize(mirror);
    if (raceData_Notification) raceData_Notification->Initialize();
}

void Canvas_RaceData::Step() {
    for (auto& flash : quickFlashes)
        if (flash) flash->Step();
    if (player) player->Step();
    if (approachIndicator) approachIndicator->Step();
    if (raceData_Notification) raceData_Notification->Step();
}

// Leaving the pause turns the layer on whatever its state was before the pause.
void Canvas_RaceData::OnPause(bool state) { Show(!state); }

void Canvas_RaceData::OnRaceStart() {
    // Shown ahead of the flashes, so they start on a visible layer.
    Show(true);
    for (auto& flash : quickFlashes)
        if (flash) flash->Show();
}

void Canvas_RaceData::UpdateSkillsUI(const std::string& skillAKey, const std::string& skillBKey,
                                     const std::string& skillAName, const std::string& skillBName) {
    if (player) player->UpdateSkillsUI(skillAKey, skillBKey, skillAName, skillBName);
}
