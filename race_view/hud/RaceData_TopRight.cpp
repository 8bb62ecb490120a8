/*
 * Writes the position, the car count and the speed as whole numbers, skipping a text whose handle
 * is empty. Position and speed are first compared with the last value, so a repeated report does
 * not rebuild the text.
 */
#include "race_view/hud/RaceData_TopRight.h"

#include <string>

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_AS(engine::Component, RaceData_TopRight, "RaceData_TopRight")

void RaceData_TopRight::Fields(engine::FieldVisitor& v) {
    v("playerOrderText", playerOrderText);
    v("totalCarOrderText", totalCarOrderText);
    v("speedText", speedText);
    v("lapContainer", lapContainer);
    v("lapText", lapText);
    v("timeAttackTargetText", timeAttackTargetText);
}

void RaceData_TopRight::Initialize(int totalCars) {
    if (totalCarOrderText) totalCarOrderText->SetText(std::to_string(totalCars));
}

void RaceData_TopRight::OnPlayerOrder(int position) {
    if (position == playerOrder) return;
    playerOrder = position;
    if (playerOrderText) playerOrderText->SetText(std::to_string(position));
}

void RaceData_TopRight::OnSpeed(int value) {
    // The stored speed starts at 0, so a first report of 0 returns here and leaves the text as it
    // was.
    if (value == speed) return;
    speed = value;
    if (speedText) speedText->SetText(std::to_string(value));
}
