#pragma once
// The main road through the shell alone, for a boot scene without the meta game's screens: once the boot has
// granted access it sets up the next race from the progress record, waits as the loading screen would and
// launches it; at the race's end, with no result screen to continue from, it ends the race a few seconds
// after the player has crossed the line; then the next race. With the meta game present it does nothing.

#include "engine/core/Event.h"

class ShellRoad {
public:
    // As long as the meta game's loading screen shows before a launch.
    static constexpr float kLoadingSeconds = 1.3f;
    // How long the race-end shot plays before the race is left.
    static constexpr float kEndSeconds = 3;

    ShellRoad();
    ~ShellRoad();
    ShellRoad(const ShellRoad&) = delete;
    ShellRoad& operator=(const ShellRoad&) = delete;

    // `booted`: the boot has granted access. Looks once a frame.
    void Step(bool booted);
    bool active() const { return active_; }

private:
    void Launch();
    enum class Phase { Waiting, Loading, Racing };
    Phase phase_ = Phase::Waiting;
    bool active_ = false, decided_ = false;
    float since_ = 0;
    engine::Delegate<void()> onQuit_;
};
