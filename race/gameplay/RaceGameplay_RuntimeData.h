#pragma once
// The shared state of the running race: countdown, clock, racing and finished cars, the player's finish,
// the two slow motions, the close-finish camera timing and the race result record. The newest record made
// is the `instance`.

#include <memory>
#include <random>
#include <vector>

#include "race/general/RaceResultData.h"

class RaceGameplayCar_Controller;

class RaceGameplay_RuntimeData {
public:
    static inline RaceGameplay_RuntimeData* instance = nullptr;

    bool inCountDown = false;
    float countDownTimer = 0;
    bool raceStarted = false;
    bool raceEnded = false;
    float raceTime = 0;
    int raceFrames = 0;
    std::vector<RaceGameplayCar_Controller*> racingCars;
    std::vector<RaceGameplayCar_Controller*> endCars;
    bool playerReachedEnd = false;
    float playerReachedEndTime = 0;
    bool gameplaySlowdownActive = false;
    float gameplaySlowdownTimer = 0;
    bool inFinishCamera = false;
    bool doneFinishCamera = false;
    bool activateFinishCamera = false;
    float lastAiFinishCameraZoneTime = 0;
    float playerFinishCameraZoneTime = 0;
    float finishCameraTimer = 0;
    // Shared with whoever keeps the result after the race (the race-complete handlers).
    std::shared_ptr<RaceResultData> raceResultData;
    // The computer drivers' random choices: one stream per race, so a race draws the same whatever ran
    // before it in the process.
    std::mt19937 driverRandom{7041u};

    RaceGameplay_RuntimeData();
    ~RaceGameplay_RuntimeData();
    RaceGameplay_RuntimeData(const RaceGameplay_RuntimeData&) = delete;
    RaceGameplay_RuntimeData& operator=(const RaceGameplay_RuntimeData&) = delete;

    void ResetData();
    void Add_EndCars(RaceGameplayCar_Controller* car) { endCars.push_back(car); }
    void Remove_RacingCars(RaceGameplayCar_Controller* car);
    void Add_PlayerReachedEndTime(float seconds) { playerReachedEndTime += seconds; }
    void Increase_GameplaySlowdownTimer();

#define RUNTIME_ACCESSORS(Name, field)              \
    void Set_##Name(const decltype(field)& value) { \
        field = value;                              \
    }                                               \
    const decltype(field)& Return_##Name() const {  \
        return field;                               \
    }
    RUNTIME_ACCESSORS(InCountDown, inCountDown)
    RUNTIME_ACCESSORS(CountDownTimer, countDownTimer)
    RUNTIME_ACCESSORS(RaceStarted, raceStarted)
    RUNTIME_ACCESSORS(RaceEnded, raceEnded)
    RUNTIME_ACCESSORS(RaceTime, raceTime)
    RUNTIME_ACCESSORS(RaceFrames, raceFrames)
    RUNTIME_ACCESSORS(RacingCars, racingCars)
    RUNTIME_ACCESSORS(EndCars, endCars)
    RUNTIME_ACCESSORS(PlayerReachedEnd, playerReachedEnd)
    RUNTIME_ACCESSORS(PlayerReachedEndTime, playerReachedEndTime)
    RUNTIME_ACCESSORS(GameplaySlowdownActive, gameplaySlowdownActive)
    RUNTIME_ACCESSORS(GameplaySlowdownTimer, gameplaySlowdownTimer)
    RUNTIME_ACCESSORS(InFinishCamera, inFinishCamera)
    RUNTIME_ACCESSORS(DoneFinishCamera, doneFinishCamera)
    RUNTIME_ACCESSORS(ActivateFinishCamera, activateFinishCamera)
    RUNTIME_ACCESSORS(PlayerFinishCameraZoneTime, playerFinishCameraZoneTime)
    RUNTIME_ACCESSORS(FinishCameraTimer, finishCameraTimer)
    RUNTIME_ACCESSORS(RaceResultData, raceResultData)
#undef RUNTIME_ACCESSORS
    void Set_LastAiFinishCameraZoneTime(float value) {
        lastAiFinishCameraZoneTime = value;
    }
    float Return_LastAIFinishCameraZoneTime() const {
        return lastAiFinishCameraZoneTime;
    }
};
