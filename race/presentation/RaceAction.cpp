#include "race/presentation/RaceAction.h"

#include "race/presentation/IRaceVisualsWorld_Manager.h"

void RaceAction::Step() {
    if (playerState) Player_Step();
    Base_Step();
}

void RaceAction::ExecutePlayerEnter(engine::Transform* target) {
    playerState = true;
    PlayerState(true, target);
}

void RaceAction::ExecutePlayerExit(engine::Transform* target) {
    playerState = false;
    PlayerState(false, target);
}

void RaceAction::OnEnable() {
    Subscribe(true);
}

void RaceAction::OnDisable() {
    Subscribe(false);
}

void RaceAction::OnDestroy() {
    Subscribe(false);
}

void RaceAction::Fields(engine::FieldVisitor& v) {
    v("autoStart", autoStart);
    v("playerState", playerState);
}

void RaceAction::Subscribe(bool on) {
    using W = IRaceVisualsWorld_Manager;
    // Removing first keeps one subscription each, however often the component is enabled.
    W::onStepUpdateAction.Remove(this, &RaceAction::Step);
    W::onInitializeRaceAction.Remove(this, &RaceAction::OnRaceStart);
    W::onAllCarsReachedEndAction.Remove(this, &RaceAction::OnRaceFinish);
    W::onBackToMenuAction.Remove(this, &RaceAction::OnRaceExit);
    W::onCloseFinishAction.Remove(this, &RaceAction::OnCloseFinish);
    if (!on) return;
    W::onStepUpdateAction.Add(this, &RaceAction::Step);
    W::onInitializeRaceAction.Add(this, &RaceAction::OnRaceStart);
    W::onAllCarsReachedEndAction.Add(this, &RaceAction::OnRaceFinish);
    W::onBackToMenuAction.Add(this, &RaceAction::OnRaceExit);
    W::onCloseFinishAction.Add(this, &RaceAction::OnCloseFinish);
}
