#pragma once
// A sound of the scenery that plays while the player is near and stops when the race is left.
#include "race/presentation/RaceAction.h"

namespace engine {
class AudioSource;
}

class RaceAction_PlaySound : public RaceAction {
public:
    engine::Handle<engine::AudioSource> audioSource;

    void PlayerState(bool state, engine::Transform* target) override;
    void OnRaceExit() override;
    void Fields(engine::FieldVisitor& v) override;
};
