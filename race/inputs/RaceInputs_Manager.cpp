/*
 * Steps the controllers and connects the player's controller to the button queries kept here. The
 * controllers must be in the list before Initialize, because UpdatePlayerFuncs searches it for the
 * player's one; run that method again after replacing it. Mirror changes and a reselected player
 * car are passed on by walking the same list.
 */
#include "race/inputs/RaceInputs_Manager.h"

#include "race/gameplay/RaceGameplay_SceneReferences.h"
#include "race/general/RaceInputFeedbackData.h"
#include "race/inputs/InputController_Player.h"

RaceInputs_Manager::~RaceInputs_Manager() {
    // A manager initialized later may already have taken the slot, and it must stay published when
    // this one goes.
    if (instance == this) instance = nullptr;
}

void RaceInputs_Manager::Initialize(int, int, bool) {
    instance = this;
    const RaceGameplay_SceneReferences* refs = RaceGameplay_SceneReferences::instance;
    // The first car in the scene's list is taken as the player's; without scene references or cars
    // it is null.
    playerCar = refs && !refs->allGameplayCars.empty() ? refs->allGameplayCars.front() : nullptr;
    UpdatePlayerFuncs();
}

void RaceInputs_Manager::UpdatePlayerFuncs() {
    _player = Return_InputController_Player();
    if (!_player) return;
    using Self = RaceInputs_Manager;
    // Each delegate points at this manager's forwarding method, not at the query behind it, so the
    // manager's own queries can be set or replaced after binding. The manager must outlive any use
    // of these delegates.
    auto bind = [this](InputController_Player::ButtonFunc& into, std::optional<bool> (Self::*query)()) {
        into.Set(engine::Delegate<std::optional<bool>()>(this, query));
    };
    bind(_player->playerPressLeftSteerButton, &Self::Return_PlayerPressLeftSteerButton);
    bind(_player->playerPressRightSteerButton, &Self::Return_PlayerPressRightSteerButton);
    bind(_player->playerPressLeftThrottleButton, &Self::Return_PlayerPressLeftThrottleButton);
    bind(_player->playerPressRightThrottleButton, &Self::Return_PlayerPressRightThrottleButton);
    bind(_player->playerPressLeftBrakeButton, &Self::Return_PlayerPressLeftBrakeButton);
    bind(_player->playerPressRightBrakeButton, &Self::Return_PlayerPressRightBrakeButton);
    // The sides cross over here: skill A is asked of the right button and skill B of the left.
    bind(_player->playerPressSkillAButton, &Self::Return_PlayerPressRightSkillButton);
    bind(_player->playerPressSkillBButton, &Self::Return_PlayerPressLeftSkillButton);
}

void RaceInputs_Manager::Step(bool cancel) {
    // A cancelled step runs no controller, leaving their state from the previous step.
    if (cancel) return;
    for (auto& c : inputControllers)
        if (c) c->Step();
}

void RaceInputs_Manager::Deactivate() {
    // Only withdraws the shared pointer; the controllers and their bindings stay until
    // destruction.
    if (instance == this) instance = nullptr;
}

void RaceInputs_Manager::OnModifyPP() {
    if (!instance || instance->inputControllers.empty()) return;
    for (auto& c : instance->inputControllers)
        if (auto* p = dynamic_cast<InputController_Player*>(c.get()))
            p->mirrorActive = RaceInputFeedbackData::ppActive;
}

void RaceInputs_Manager::OnPlayerCarReselect(int carIndex) {
    const RaceGameplay_SceneReferences* refs = RaceGameplay_SceneReferences::instance;
    // An index outside the list is ignored and the controllers keep the car they had.
    if (!refs || carIndex < 0 || carIndex >= static_cast<int>(refs->allGameplayCars.size())) return;
    RaceGameplayCar_Controller* car = refs->allGameplayCars[carIndex];
    // The player's controller derives from the computer driver, so this cast reaches it too.
    for (auto& c : inputControllers)
        if (auto* ai = dynamic_cast<InputController_AI*>(c.get())) ai->Set_PlayerGameplayCar(car);
}

InputController_Player* RaceInputs_Manager::Return_InputController_Player() const {
    // The cast also matches the steering variants, and the first match in list order wins.
    for (auto& c : inputControllers)
        if (auto* p = dynamic_cast<InputController_Player*>(c.get())) return p;
    return nullptr;
}
