/*
 * Adds a drift state on top of the classic steering by turning held buttons into press edges and
 * timing the gap between them. DoubleBool must run once per frame, since it both compares with the
 * last frame's buttons and counts the window down.
 */
#include "race/inputs/InputController_Player_DoubleTap.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "race/inputs/RaceInputs_Config.h"

float InputController_Player_DoubleTap::Return_MaxInput() {
    return RaceInputs_Config::Current().doubleTap_MaxSteerInputValue;
}

void InputController_Player_DoubleTap::Press(bool right) {
    if (driftTimer <= 0) {
        driftTimer = DOUBLE_TAP_WINDOW;
        driftSide = right;
    } else {
        // Closing the window makes a later press open a new one instead of pairing with this
        // press.
        driftTimer = 0;
        doubleSteer = true;
    }
}

void InputController_Player_DoubleTap::DoubleBool(int target) {
    InputController_Player_Classic::DoubleBool(target);
    const bool right = Return_RightState(), left = Return_LeftState();
    // Only the change from up to down counts, so a button kept held is a single press.
    if (right && !rightDown) Press(true);
    if (left && !leftDown) Press(false);
    rightDown = right;
    leftDown = left;
    if (!right && !left) doubleSteer = false;
    driftTimer = std::max(0.0f, driftTimer - engine::Time::deltaTime());
    inputs.gameplayDrift = doubleSteer;
    inputs.visualDrift = doubleSteer ? 1.0f : 0.0f;
}
