#pragma once
// The HUD's danger indicator for cars closing on the player.
class IRaceData_ApproachIndicator {
public:
    virtual ~IRaceData_ApproachIndicator() = default;

    virtual void OnCarApproachEnd() = 0;
};
