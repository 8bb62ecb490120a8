/*
 * Sits between the on-screen buttons and the player's controller: queries are set on the members
 * here, the controller calls the Return_ methods, and Ask forwards each call. Initialize publishes
 * the shared pointer; Deactivate or the destructor withdraws it.
 */
#pragma once
// The input controllers of every car of a race, in car order, stepped once per frame before the gameplay
// step; and the HUD's button queries that the player's controller reads through it.

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "race/inputs/InputController.h"

// Only pointers to these two classes are used here, so their full headers are not needed.
class InputController_Player;
class RaceGameplayCar_Controller;

class RaceInputs_Manager {
public:
    // Null until Initialize runs and again after Deactivate, so users must test it.
    static inline RaceInputs_Manager* instance = nullptr;
    // Not owned; it points at a car from the scene references.
    RaceGameplayCar_Controller* playerCar = nullptr;
    // Owns the controllers. Empty slots are allowed, as the loops test or cast each entry before
    // using it.
    std::vector<std::unique_ptr<InputController>> inputControllers;
    // Points into inputControllers without owning, and is refreshed only by UpdatePlayerFuncs, so
    // it dangles if that controller is removed without a new call.
    InputController_Player* _player = nullptr;
    engine::Event<float> onAccelerometerAngleAction;
    using ButtonFunc = engine::Func<std::optional<bool>()>;
    // These may stay unset; the matching Return_ method then gives an empty answer.
    ButtonFunc playerPressLeftSteerButton, playerPressRightSteerButton;
    ButtonFunc playerPressLeftThrottleButton, playerPressRightThrottleButton;
    ButtonFunc playerPressLeftBrakeButton, playerPressRightBrakeButton;
    ButtonFunc playerPressLeftSkillButton, playerPressRightSkillButton;

    ~RaceInputs_Manager();

    void Initialize(int cars, int stars, bool teamMode);
    void UpdatePlayerFuncs();
    std::optional<bool> Return_PlayerPressLeftSteerButton() { return Ask(playerPressLeftSteerButton); }
    std::optional<bool> Return_PlayerPressRightSteerButton() { return Ask(playerPressRightSteerButton); }
    std::optional<bool> Return_PlayerPressLeftThrottleButton() { return Ask(playerPressLeftThrottleButton); }
    std::optional<bool> Return_PlayerPressRightThrottleButton() {
        return Ask(playerPressRightThrottleButton);
    }
    std::optional<bool> Return_PlayerPressLeftBrakeButton() { return Ask(playerPressLeftBrakeButton); }
    std::optional<bool> Return_PlayerPressRightBrakeButton() { return Ask(playerPressRightBrakeButton); }
    std::optional<bool> Return_PlayerPressLeftSkillButton() { return Ask(playerPressLeftSkillButton); }
    std::optional<bool> Return_PlayerPressRightSkillButton() { return Ask(playerPressRightSkillButton); }
    void OnAccelerometerAngleAction(float angle) { onAccelerometerAngleAction.Invoke(angle); }
    void Step(bool cancel);
    void Deactivate();
    static void OnModifyPP();
    void OnPlayerCarReselect(int carIndex);
    InputController_Player* Return_InputController_Player() const;

private:
    // An empty result means that nobody answers for the button, which differs from false, an
    // answer that it is not pressed.
    static std::optional<bool> Ask(const ButtonFunc& f) { return f ? f() : std::nullopt; }
};
