#pragma once
// Base of every piece of scenery that takes part in a race: while enabled it follows the world visuals'
// race-wide events (initialisation, every race frame, all cars finished, leaving the race, the close
// finish), and its player state, switched by the track's trigger zones, decides whether its per-frame
// player step runs. Concrete kinds override the hooks they need.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Transform;
}

class RaceAction : public engine::Component {
public:
    bool autoStart = false;
    bool playerState = false;

    // The player step while the player state is on, then the step that always runs.
    void Step();
    void ExecutePlayerEnter(engine::Transform* target);
    void ExecutePlayerExit(engine::Transform* target);
    bool Return_PlayerState() const { return playerState; }

    // A kind that overrides these must call them.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

    // Reaction to a change of the player state; `target` is the player's transform, or none.
    virtual void PlayerState(bool state, engine::Transform* target) {}
    // Race initialisation: the player state starts as `autoStart`.
    virtual void OnRaceStart() { playerState = autoStart; }
    virtual void OnRaceFinish() {}
    virtual void OnRaceExit() {}
    virtual void OnCloseFinish() {}
    virtual void Player_Step() {}
    virtual void Base_Step() {}

private:
    void Subscribe(bool on);
    // The five handlers as connected: each reaches the action only while it exists, so an action destroyed
    // while the race is raising one of the events is skipped by the rest of that call.
    std::array<engine::Event<>::Handler, 5> handlers_;
};
