#pragma once
// A hot-air balloon: its movement and its turning go on and off together, and keep going after the finish.
#include "race/presentation/RaceAction.h"

class RaceAction_HotAirBalloon : public RaceAction {
public:
    engine::Handle<RaceAction> movement;
    engine::Handle<RaceAction> rotation;

    void PlayerState(bool state, engine::Transform* target) override;
    void OnRaceFinish() override {}
    void Fields(engine::FieldVisitor& v) override;
};
