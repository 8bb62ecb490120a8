/*
 * Manages the lifetime and reset of the shared race record. Construction publishes the newest
 * record, and destruction withdraws it only if no newer one has taken its place.
 */
#include "race/gameplay/RaceGameplay_RuntimeData.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "race/gameplay/RaceGameplay_Config.h"

RaceGameplay_RuntimeData::RaceGameplay_RuntimeData() {
    racingCars.reserve(10);
    endCars.reserve(10);
    instance = this;
}

// The instance never outlives its record.
RaceGameplay_RuntimeData::~RaceGameplay_RuntimeData() {
    if (instance == this) instance = nullptr;
}

// Restores the countdown, clock and finish state only; `racingCars`, `raceEnded`, the slow-motion
// values and the random stream keep what they hold.
void RaceGameplay_RuntimeData::ResetData() {
    raceTime = 0;
    raceFrames = 0;
    inCountDown = true;
    lastAiFinishCameraZoneTime = 0;
    playerFinishCameraZoneTime = 0;
    activateFinishCamera = false;
    raceStarted = false;
    endCars.clear();
    playerReachedEnd = false;
    playerReachedEndTime = 0;
    countDownTimer = RaceGameplay_Config::Current().initialCountdownTime;
}

void RaceGameplay_RuntimeData::Remove_RacingCars(RaceGameplayCar_Controller* car) {
    auto it = std::find(racingCars.begin(), racingCars.end(), car);
    // A car that is not listed is ignored, and the others keep their order.
    if (it != racingCars.end()) racingCars.erase(it);
}

void RaceGameplay_RuntimeData::Increase_GameplaySlowdownTimer() {
    // Unscaled time lets the timer run at real speed while the game itself is slowed.
    gameplaySlowdownTimer += engine::Time::unscaledDeltaTime();
}
