#pragma once
// Scenery with legacy animations: an idle animation from the race start, a named one when the player comes.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "race/presentation/RaceAction.h"

namespace engine {
class Animation;
}

class RaceAction_PlayAnimation : public RaceAction {
public:
    std::vector<engine::Handle<engine::Animation>> animations;
    std::string idleAnimation;
    std::string animationName;
    engine::Transform* myTransform = nullptr;
    engine::Vector3 startPos{0, 0, 0};

    void Start() override;
    void PlayerState(bool state, engine::Transform* target) override;
    void OnRaceStart() override;
    void Fields(engine::FieldVisitor& v) override;
};
