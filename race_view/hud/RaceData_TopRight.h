#pragma once
// The top-right texts: the player's race position out of the number of cars, and the speed.
#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "race/presentation/IRaceData_TopRight.h"

class RaceData_TopRight : public engine::Component, public IRaceData_TopRight {
public:
    engine::Handle<engine::ui::Text> playerOrderText, totalCarOrderText, speedText;
    // Authored, never written.
    engine::Handle<engine::Component> lapContainer;
    engine::Handle<engine::ui::Text> lapText, timeAttackTargetText;
    int playerOrder = 0, speed = 0;

    void Fields(engine::FieldVisitor& v) override;

    void Initialize(int totalCars);
    void OnPlayerOrder(int position) override;
    void OnSpeed(int value);
};
