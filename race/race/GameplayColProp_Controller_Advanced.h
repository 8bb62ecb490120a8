#pragma once
// A knock-down prop made of several bodies: a moving car throws every piece at once.
#include <vector>

#include "race/race/GameplayColProp_Controller.h"

class GameplayColProp_Controller_Advanced : public GameplayColProp_Controller {
public:
    std::vector<engine::Handle<GameplayColProp_Controller>> trackPropPieces;

    void Fields(engine::FieldVisitor& v) override;
    void OnTriggerEnter(engine::Collider& other) override;
};
