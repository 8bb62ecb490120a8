#pragma once
// A flock of birds: on entry the birds show and their flights start, then their take-off animations play
// one every `framesAnimationsDelay` player steps, the last first; after the last one the action switches off.
#include <cstdint>
#include <vector>

#include "race/presentation/RaceAction.h"

namespace engine {
class Animation;
class Renderer;
}  // namespace engine

class RaceAction_Bird : public RaceAction {
public:
    std::vector<engine::Handle<engine::Renderer>> renderers;
    std::vector<engine::Handle<engine::Animation>> animations;
    // One per renderer: the flight of that bird.
    std::vector<engine::Handle<RaceAction>> movementActions;
    uint8_t framesAnimationsDelay = 0;
    uint8_t counter = 0;
    int animationsLeft = 0;

    void PlayerState(bool state, engine::Transform* target) override;
    void OnRaceStart() override;
    void Player_Step() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    void Restart();
};
