#pragma once
// Base of every car's input controller: the controller's own calculation, then the clutch, then the
// overrides every car obeys (gear changes, top speed, no-throttle zones, reverse, finish, countdown, loss
// of control), and the record handed to the car once per frame.

#include <cstdint>
#include <string>
#include <vector>

#include "car/gameplay/GameplayCar_Inputs.h"
#include "engine/core/Object.h"

class RaceGameplayCar_Controller;

class InputController {
public:
    RaceGameplayCar_Controller* thisGameplayCar = nullptr;
    GameplayCar_Inputs inputs;
    bool tutorial = false;
    bool ftue = false;

    InputController() = default;
    virtual ~InputController() = default;
    InputController(const InputController&) = delete;
    InputController& operator=(const InputController&) = delete;

    virtual void Initialize(RaceGameplayCar_Controller* car, const std::string& gameMode, bool _ftue,
                            const std::vector<int32_t>& tracks);
    virtual void CalculateInputValues_Step() {}
    virtual void Suscribe() {}
    virtual void Unsuscribe() {}

    void Step();
    void Clutch_Step();
    void GeneralPostCalculate_Step();
    RaceGameplayCar_Controller* Return_ThisGameplayCar() const {
        return CarAlive() ? thisGameplayCar : nullptr;
    }

protected:
    // Hands this controller's record to the car: the one way any input reaches the car's record. The frame's
    // step hands it after the overrides; a computer driver hands it again after its physics-step pedals.
    void Hand_InputsToCar();
    // The car may be destroyed before its controller (end of a test, a torn-down race).
    bool CarAlive() const { return thisGameplayCar && carHandle_; }

private:
    engine::Handle<engine::Object> carHandle_;
};
