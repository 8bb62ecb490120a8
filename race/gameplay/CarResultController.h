#pragma once
// Fills one car's result record while the race runs: identity and stats at spawn, speed and distance samples
// every quarter second, best speed and distances, slipstream spells, and the means when the car finishes.

#include <cstdint>
#include <string>
#include <vector>

#include "race/general/RaceResultCarData.h"

class RaceGameplayCar_Controller;

class CarResultController {
public:
    static constexpr float SAMPLE_TIME = 0.25f;

    CarResultController();
    CarResultController(const CarResultController&) = delete;
    CarResultController& operator=(const CarResultController&) = delete;

    void Initialize_Main(RaceGameplayCar_Controller* _gameplayCar, const std::string& carName,
                         const std::string& element, uint8_t starsNumber, uint8_t starsLevel, uint8_t level,
                         const std::string& modelName, const std::string& bossName);
    void Initialize_References(RaceGameplayCar_Controller* _playerCar, RaceGameplayCar_Controller* _leadCar);
    void Step();
    void CalculateMediums();
    void DoNitro(bool pressed);

    // The record this controller writes: its own until it is bound into a race result's car list.
    RaceResultCarData* Return_CarData() const { return carData; }
    void Bind_CarData(RaceResultCarData* record);
    RaceGameplayCar_Controller* Return_GameplayCar() const { return gameplayCar; }

    std::vector<float> allSpeeds, allDistancesPlayer, allDistancesLead;
    bool drafting = false;
    float draftTime = 0;
    float timer = 0;

private:
    RaceResultCarData ownData_;
    RaceResultCarData* carData = &ownData_;
    RaceGameplayCar_Controller* gameplayCar = nullptr;
    RaceGameplayCar_Controller* leadCar = nullptr;
    RaceGameplayCar_Controller* playerCar = nullptr;
};
