/*
 * Collects one car's race statistics into a RaceResultCarData. Initialize_Main and
 * Initialize_References supply the cars, Step then samples speed and distances and follows
 * slipstream spells, and CalculateMediums turns the samples into means at the end. Writes go
 * through carData, which points at the controller's own record until Bind_CarData redirects it, so
 * binding may happen before or after values have been gathered.
 */
#include "race/gameplay/CarResultController.h"

#include <numeric>

#include "engine/core/Time.h"
#include "race/gameplay/RaceGameplayCar_Controller.h"

namespace {
// The mean of a list of samples. A car that never got a sample (it finished or died within the first
// quarter second) has no mean; it reads 0 rather than the not-a-number that would spoil the result file.
float Mean(const std::vector<float>& samples) {
    if (samples.empty()) return 0;
    return std::accumulate(samples.begin(), samples.end(), 0.0f) / static_cast<float>(samples.size());
}
}  // namespace

CarResultController::CarResultController() {
    allSpeeds.reserve(10);
    allDistancesPlayer.reserve(10);
    allDistancesLead.reserve(10);
}

void CarResultController::Bind_CarData(RaceResultCarData* record) {
    if (!record) return;
    *record = *carData;
    // Switched after the copy, so what was gathered so far moves along. The new record must
    // outlive this controller's use of it and stay at the same address.
    carData = record;
}

void CarResultController::Initialize_Main(RaceGameplayCar_Controller* _gameplayCar,
                                          const std::string& carName, const std::string& element,
                                          uint8_t starsNumber, uint8_t starsLevel, uint8_t level,
                                          const std::string& modelName, const std::string& bossName) {
    gameplayCar = _gameplayCar;
    RaceResultCarData& d = *carData;
    d.carName = carName;
    d.element = element;
    d.modelName = modelName;
    d.bossName = bossName;
    d.starsLevel = starsLevel;
    d.starsNumber = starsNumber;
    d.level = level;
    // Identity is still recorded without a car; the stats then keep their previous values.
    if (!gameplayCar) return;
    d.statMaxHealth = gameplayCar->maxHealth;
    d.statMaxSpeed = gameplayCar->Return_Stat_MaxSpeed();
    d.statAcceleration = gameplayCar->Return_Stat_Acceleration();
    d.statHandling = gameplayCar->Return_Stat_Handling();
}

void CarResultController::Initialize_References(RaceGameplayCar_Controller* _playerCar,
                                                RaceGameplayCar_Controller* _leadCar) {
    playerCar = _playerCar;
    leadCar = _leadCar;
}

void CarResultController::Step() {
    // The statistics freeze once the car reaches the end.
    if (!gameplayCar || gameplayCar->Return_ReachEnd()) return;
    RaceResultCarData& d = *carData;
    const float speed = gameplayCar->Return_CurrentSpeed();
    timer += engine::Time::deltaTime();
    if (timer > SAMPLE_TIME) {
        // Restarting from zero drops the overrun, so the spacing depends on the frame time: with
        // frames of 0.1 s the timer passes 0.25 at 0.3 s, and a sample is taken on the third
        // frame.
        timer = 0;
        allSpeeds.push_back(speed);
        const float own = gameplayCar->Return_FullTrackScore();
        // The difference is positive while this car is ahead. Sampling against a rival stops when
        // that rival finishes, as its score no longer describes a running race.
        if (leadCar && !leadCar->Return_ReachEnd())
            allDistancesLead.push_back(own - leadCar->Return_FullTrackScore());
        if (playerCar && !playerCar->Return_ReachEnd())
            allDistancesPlayer.push_back(own - playerCar->Return_FullTrackScore());
    }
    const CarSection_Draft& draft = gameplayCar->carSectionDraft;
    if (draft.Return_IsDrafting()) {
        drafting = true;
        // Copied while the spell lasts, because the draft section sets its drafting time back to
        // zero when the slipstream stops. The first frame without drafting then books this copy as
        // best and total.
        draftTime = draft.Return_DraftingTime();
    } else if (drafting) {
        drafting = false;
        d.bestDraftTime = std::max(d.bestDraftTime, draftTime);
        d.totalDraftTime += draftTime;
        draftTime = 0;
    }
    d.bestSpeed = std::max(d.bestSpeed, speed);
    // Compares the latest sample, which may be some frames old; the check is needed because back()
    // on an empty vector is undefined.
    if (!allDistancesLead.empty()) d.bestDistanceLead = std::max(d.bestDistanceLead, allDistancesLead.back());
    if (!allDistancesPlayer.empty())
        d.bestDistancePlayer = std::max(d.bestDistancePlayer, allDistancesPlayer.back());
}

void CarResultController::CalculateMediums() {
    carData->mediumSpeed = Mean(allSpeeds);
    carData->mediumDistancePlayer = Mean(allDistancesPlayer);
    carData->mediumDistanceLead = Mean(allDistancesLead);
}

void CarResultController::DoNitro(bool pressed) {
    // Counts the press and ignores the release, so one use adds one.
    if (pressed) carData->nitrosUsed += 1;
}
