#pragma once
// The sound rig of one race car: engine start, idle and two cross-faded engine loops whose pitch follows
// the engine speed, gear shifts, exhaust pops, crashes, the explosion, wall scraping, slipstream, nitro and
// a high-speed loop, with its four wheel parts. Rigs are pooled and reused across races; the player's rig
// sounds flat, the others at their car's place.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "race/presentation/IRaceAudioCar_Controller.h"

class RaceAudioCar_Wheel;

class RaceAudioCar_Controller : public IRaceAudioCar_Controller {
public:
    using Source = engine::Handle<engine::AudioSource>;
    using Clip = engine::Handle<engine::AudioClip>;
    using Clips = std::vector<Clip>;

    static constexpr const char* AUDIO_GENERAL_CAR_ASSETBUNDLE = "audio - car - general";
    static constexpr const char* AUDIO_ENGINE_ASSETBUNDLE = "audio - engine - ";
    static constexpr float COLLISION_MINIMUM_FORCE = 3;
    static constexpr int WALL_LAYER = 14;
    static constexpr float ENGINE_MIN_PITCH = 0.7f;
    static constexpr float ENGINE_MAX_PITCH = 1.1f;
    static constexpr float NITRO_PITCH = 1.4f;
    static constexpr float ENGINE_START_VOLUME = 1;
    static constexpr float CRASH_VOLUME = 1;
    static constexpr float GEARSHIFT_VOLUME = 1;
    static constexpr float EXPLOSION_VOLUME = 1.3f;
    static constexpr float EXHAUSTFIRE_VOLUME = 0.75f;
    static constexpr float NITRO_START_VOLUME = 2;
    static constexpr float NITRO_LOOP_VOLUME = 2;
    static constexpr float NITRO_HEAVY_VOLUME = 1;
    static constexpr float SCRAPE_VOLUME = 0.75f;
    static constexpr float HIGH_SPEED_KMH = 200;

    engine::Vector3 engineSoundPosition{0, 0, 1.5f};
    engine::Vector3 gearSoundPosition{0, -0.5f, 0.5f};
    engine::Vector3 exhaustSoundPosition{0, -0.5f, 2};

    Source engineStartSource, engineIdleSource, engineHighOnSource, engineHighOffSource, gearShiftingSource,
        crashSource, bumpSource, explosionSource, reversingSource, brakeSource, nitroSource, nitroStartSource,
        heavyNitroSource, scrapeSource, draftSource, exhaustFireSource, highSpeedSource;

    Clip engineStartClip, engineIdleClip, engineHighOnClip, engineMedOnClip, engineLowOnClip, engineHighOffClip,
        engineMedOffClip, engineLowOffClip, reversingClip, brakeClip, nitroClip, nitroStartClip, heavyNitroClip,
        scrapeClip, draftClip, highSpeedClip;
    Clips gearShiftingClips, crashClips, bumpClips, explosionClips, exhaustFireClips;

    bool isUser = false;
    std::string carModel;
    std::string carEngineAudioType = "Default";
    bool isElectricCar = false;
    float carBrakeToque = 0;
    float maxEngineRpm = 0;
    bool engineRunning = false;
    int currentSpeed = 0;
    int direction = 0;
    float rpm = 0;
    float throttleInputs = 0;
    bool isNitroActive = false;
    bool braking = false;
    bool destroyed = false;
    float targetScrapeVolume = 0;
    // The wall being scraped: the other object of the collision, kept by object since the physics layer
    // reuses its collision records.
    engine::Handle<engine::GameObject> currentWallCollision;
    bool hasLowPassFilter = false;
    bool hasHighPassFilter = false;

    engine::Task<void> SpawnAsync() override;
    void Initialize(const std::string& _carModel, float _carBrakeTorque, float _maxEngineRpm, bool _useAudioListener,
                    const std::string& _engineAudio, bool _user) override;
    void Step();
    void Deactivate() override;

    void StepCoordinates(engine::Vector3 _position, engine::Vector3 _euler) override;
    void Engine_Start_PlaySFX() override;
    void Set_EngineRunning(bool _running) override;
    void Set_CurrentSpeed(int _speed) override;
    void Set_Direction(int _direction) { direction = _direction; }
    void Set_RPM(float _rpm) override { rpm = _rpm; }
    void OnGearChange(int _oldGear, int _newGear) override;
    void OnGearChangeEnd() override;
    void Set_ThrottleInputs(float _throttle) override { throttleInputs = _throttle; }
    void CollisionEnter(const engine::Collision& _collision, float _hitForce, const std::string& _visualPos) override;
    void CollisionExit(const engine::Collision& _collision) override;
    void Destroy() override;
    void OnActivateDraft(uint8_t _draftType) override;
    void OnStopDraft() override;
    void OnRespawn() override { destroyed = false; }
    void OnBraking(bool _braking) override { braking = _braking; }
    void OnNitro(bool _on) override;
    void OnHeavyNitro(bool _on) override;

    // The engine loops' pitch target for the latest engine values.
    float Return_TargetPitch() const;
    // Filters the race itself never adds; each at most once per rig.
    void NewLowPassFilter(engine::AudioSource* _source, float _cutoff);
    void NewHighPassFilter(engine::AudioSource* _source, float _cutoff, int _resonanceQ);

    static engine::AudioClip* Return_Clip_Single(const std::string& _bundleName, const std::string& _assetReference);
    static Clips Return_Clip_Multiple(const std::string& _bundleName, const std::vector<std::string>& _names);
    static engine::AudioClip* Return_Clip_Random(const Clips& _clips);

    // Every source of the rig in the order they are made (missing ones included, as none).
    std::vector<engine::AudioSource*> Return_Sources() const;
    std::vector<RaceAudioCar_Wheel*> Return_Wheels() const;

    void Fields(engine::FieldVisitor& v) override;

private:
    void PlaySource(engine::AudioSource* _source, engine::AudioClip* _clip, float _volume);
    void UpdateIdleSFX();
    void LoadClips();
    void Engine_Step(float dt);
    void Scrape_Step(float dt);
    void HighSpeed_Step(float dt);
};
