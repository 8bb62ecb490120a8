#pragma once
// Flip-book scenery: its sprite loops step while the player is near.
#include <vector>

#include "race/presentation/RaceAction.h"

class SpriteLoop;

class RaceAction_SpriteLoop : public RaceAction {
public:
    std::vector<engine::Handle<SpriteLoop>> spriteloops;

    void Player_Step() override;
    void Fields(engine::FieldVisitor& v) override;
};
