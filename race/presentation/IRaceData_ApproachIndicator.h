#pragma once
// The HUD's danger indicator for cars closing on the player.
#include <string>

class IRaceData_ApproachIndicator {
public:
    virtual ~IRaceData_ApproachIndicator() = default;

    // A rival in the player's danger area: its lateral offset and its element.
    virtual void OnCarApproach(float offset, const std::string& element) = 0;
    virtual void OnCarApproachEnd() = 0;
};
