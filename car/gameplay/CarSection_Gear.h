#pragma once
// The car's gearbox: seven forward ratios with their up-shift speeds, automatic shifting by engine speed
// and car speed with a shifting delay, the driving direction and the launch ramp.

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Task.h"

class CarGameplay_Controller;

class CarSection_Gear {
public:
    CarGameplay_Controller* carControllerV3 = nullptr;
    std::vector<float> gearRatio{10, 6, 4.5f, 3.45f, 2.8f, 2.35f, 2.14f};
    std::vector<float> gearSpeeds{60, 100, 133, 174, 214, 255, 280};
    float finalDriveRatio = 0.95f;
    float gearShiftUpRPM = 6000;
    float gearShiftDownRPM = 2000;
    float gearShiftingDelay = 0.5f;
    float clutchInertia = 0.9f;
    int currentGear = 0;
    bool NGear = false;
    bool changingGear = false;
    int direction = 1;
    float launched = 0;
    engine::Event<int, int> onGearChangeAction;
    engine::Event<> onGearChangeEndAction;

    void Initialize() {}
    void Step();
    void FixedStep();
    // The delayed change: starts at once, ends `gearShiftingDelay` seconds of game time later.
    engine::Task<> ChangeGear(int _gear);
    void GearShiftTo(int _gear);
    void OnDeath() { currentGear = 0; }

    void Set_CurrentGear(int v) { currentGear = v; }
    int Return_CurrentGear() const { return currentGear; }
    void Set_NGear(bool v) { NGear = v; }
    bool Return_NGear() const { return NGear; }
    void Set_ChangingGear(bool v) { changingGear = v; }
    bool Return_ChangingGear() const { return changingGear; }
    void Set_Direction(int v) { direction = v; }
    int Return_Direction() const { return direction; }
    void Set_Launched(float v) { launched = v; }
    float Return_Launched() const { return launched; }

    // The ratio of a gear; 0 for a gear outside the table.
    float Return_GearRatio(int gear) const;
    float Return_GearSpeed(int gear) const;

    void Fields(engine::FieldVisitor& v);
};
