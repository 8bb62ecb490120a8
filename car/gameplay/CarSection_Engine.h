#pragma once
// The car's engine: engine speed from throttle, clutch and the turning of the driven wheels, the torque
// curve and the brake torque, and whether the engine runs.

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Event.h"

class CarGameplay_Controller;

class CarSection_Engine {
public:
    CarGameplay_Controller* carControllerV3 = nullptr;
    engine::AnimationCurve engineTorqueCurve;  // N m against RPM
    float minEngineRPM = 1000;
    float maxEngineRPM = 8000;
    float gearIncreaseRpmDropMultiplier = 0.45f;
    float brakeTorque = 2000;
    float engineInertia = 0.4f;
    float engineRPMRaw = 0;
    float engineRPM = 0;
    bool engineRunning = false;
    bool cutGas = false;
    engine::Event<> onEngineStartAction;
    engine::Event<bool> onEngineRunningAction;
    engine::Event<float> stepRpmAction;

    void Initialize() {}
    void Step();
    void FixedStep();
    void StartEngine();
    void KillEngine();
    void OnDeath();
    void OnInitialCountdownStart();
    void OnGearChange(int _oldGear, int _newGear);
    float Return_EngineRpm() const { return engineRPM; }
    bool Return_EngineRunning() const { return engineRunning; }
    bool Return_CutGas() const { return cutGas; }
    void Set_CutGas(bool _value) { cutGas = _value; }
    float Return_TotalWheelsRPM() const;
    float Return_PoweredWheels() const;

    void Fields(engine::FieldVisitor& v);
};
