#pragma once
// Developer aid: sets each waypoint's racing-line value from a hand-drawn visual racing line.
#include <vector>

#include "engine/core/Component.h"

class RCC_Waypoint;

class ConvertWaypoints_VisualToGameplay : public engine::Component {
public:
    engine::Handle<engine::Transform> visuals;
    engine::Handle<engine::Transform> gameplay;
    std::vector<engine::Handle<RCC_Waypoint>> waypoints;

    void Fields(engine::FieldVisitor& v) override;
    void Execute();
    void Calculate();
};
