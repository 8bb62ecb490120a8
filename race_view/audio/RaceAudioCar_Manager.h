#pragma once
// The race's car sounds: the bundles the cars' engines need (and those the next race no longer needs),
// the race's sound rigs stepped every frame, and the crash low-pass on the mixer when the player's car is
// destroyed or destroys another.
#include <string>
#include <vector>

#include "race/presentation/IRaceAudioCar_Manager.h"

class RaceAudioCar_Manager : public IRaceAudioCar_Manager {
public:
    static constexpr const char* AUDIO_GENERAL_CAR_ASSETBUNDLE = "audio - car - general";
    static constexpr const char* AUDIO_ENGINE_ASSETBUNDLE = "audio - engine - ";
    static constexpr const char* LOWPASS_SFX = "Lowpass - SFX";
    static constexpr const char* LOWPASS_WORLD = "Lowpass - World";
    static constexpr float EFFECT_OFF = -80;

    bool gameplaySlowdownActive = false;
    float gameplaySlowdownTimer = 0;

    void Initialize() override {}
    BundleList Return_AssetBundles(const std::vector<std::string>& _carEngines) override;
    std::vector<std::string> Return_AssetBundles_Unload(const std::vector<std::string>& _carEngines) override;
    void Step() override;
    void Deactivate() override;
    void Add_AllAudioCars(IRaceAudioCar_Controller* _rig) override;
    void Set_PlayerAudioCar(IRaceAudioCar_Controller* _rig) { playerAudioCar = _rig; }
    void Clear_AllAudioCars() override { allAudioCars = {}; }

    void OnCarCrashAction(engine::Transform* _a, engine::Transform* _b, int _destroyedCarOrder,
                          int _userCarOrder) override;
    void OnCarDestroy() override;

private:
    void StartCrashLowpass();
    void CrashLowpass_Step();
    static void SetLowpass(float _dB);
};
