#include "race/race/RaceConnections.h"

#include "race/gameplay/RaceGameplay_Manager.h"
#include "race/race/GameplayColProp_Controller.h"
#include "race/race/RaceManager.h"

namespace {
// The knock-down props go back where they were authored whenever a race initialises its game mode.
void ResetProps(const std::string&) {
    GameplayColProp_Controller::onInitializeRaceAction.Invoke();
}
}  // namespace

void RaceConnections::RaceConnections_Subscribe(RaceManager& rm) {
    RaceManager::CrashlyticsState(RaceManager::RACE_LOADING, "connectionsSubscribe");
    RaceGameplay_Manager* gm = rm.raceGameplayManager.get();
    if (gm) {
        gm->onReselectCarAction.Add(&rm, &RaceManager::OnReselectCar);
        rm.onPauseAction.Add(gm, &RaceGameplay_Manager::OnPause);
        gm->onSetTimeScaleAction.Add(&rm, &RaceManager::Set_TimeScale);
        gm->Return_TimeScaleFunc.Set(engine::Delegate<float()>(&rm, &RaceManager::Return_TimeScale));
        gm->onRaceStartAction.Add(&rm, &RaceManager::OnRaceStart);
        gm->onPlayerReachedEndAction.Add(&rm, &RaceManager::OnPlayerReachEnd);
        gm->onOpenRaceEndAction.Add(&rm, &RaceManager::OnOpenRaceEnd);
        gm->onInitializeGameModeAction.Add(&ResetProps);
    }
    // Without a HUD there is no end screen to tap: the race ends when every car has.
    if (!rm.raceHudManager && gm) gm->onAllCarsReachedEndAction.Add(&rm, &RaceManager::Invoke_EndRaceTap);
}
