/*
 * Reuses the classic shaping but picks its limit from the car's curve zone, then writes the
 * matching drift into the inputs. The base DoubleBool calls Return_MaxInput virtually, so the
 * override here sets its clamp; thisGameplayCar must be set before either method runs.
 */
#include "race/inputs/InputController_Player_CurveZone.h"

#include "race/gameplay/RaceGameplayCar_Controller.h"
#include "race/inputs/RaceInputs_Config.h"

float InputController_Player_CurveZone::Return_MaxInput() {
    const RaceInputs_Config& c = RaceInputs_Config::Current();
    switch (thisGameplayCar->Return_CurveZone()) {
        case 0:
            return c.curveZone_WeakSteerInputValue;
        case 1:
            return c.curveZone_MediumSteerInputValue;
        case 2:
            return c.curveZone_StrongSteerInputValue;
        default:
            // By default leaving zone 2 at full lock cuts the steering from 1 to 0.4 in one step,
            // because the clamp does not ease.
            return c.curveZone_MaxSteerInputValue;
    }
}

void InputController_Player_CurveZone::DoubleBool(int target) {
    InputController_Player_Classic::DoubleBool(target);
    const RaceInputs_Config& c = RaceInputs_Config::Current();
    const int zone = thisGameplayCar->Return_CurveZone();
    // Zone 0 shows a slight visual drift without counting as a gameplay drift.
    inputs.gameplayDrift = zone > 0;
    inputs.visualDrift = zone == 0   ? c.curveZone_WeakVisualValue
                         : zone == 1 ? c.curveZone_MediumVisualValue
                         : zone == 2 ? c.curveZone_StrongVisualValue
                                     : 0.0f;
}
