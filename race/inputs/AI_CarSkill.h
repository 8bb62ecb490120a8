#pragma once
// The computer counterpart of a car skill: decides each step whether the skill's button is pressed.

#include "engine/core/Event.h"

class CarSkill;
class RaceGameplayCar_Controller;
class RCC_WaypointContainer;

class AI_CarSkill {
public:
    CarSkill* skill = nullptr;
    bool tutorial = false;
    bool inputPressed = false;
    float fakeDistance = 0;
    engine::Func<RaceGameplayCar_Controller*()> Return_ThisGameplayCar;
    engine::Func<RaceGameplayCar_Controller*()> Return_PlayerGameplayCar;
    engine::Func<RCC_WaypointContainer*()> Return_Waypoints;
    engine::Func<int()> Return_WaypointIndex;
    engine::Func<float()> Return_BaseIntelligenceValue;

    virtual ~AI_CarSkill() = default;
    virtual void Initialize(CarSkill* _skill, bool _tutorial) {
        skill = _skill;
        tutorial = _tutorial;
    }
    virtual void Step() {}
};
