#pragma once
// A trigger's switchboard: the actions it turns on when the player enters and off when the player leaves.
#include <vector>

#include "engine/core/Component.h"
#include "race/presentation/RaceAction.h"

class RaceActionController : public engine::Component {
public:
    std::vector<engine::Handle<RaceAction>> enableActions;
    std::vector<engine::Handle<RaceAction>> disableActions;

    void Call_Enable(engine::Transform* target);
    void Call_Enable();
    void Call_Disable();
    void Fields(engine::FieldVisitor& v) override;
};
