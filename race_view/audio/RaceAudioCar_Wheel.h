#pragma once
// The sound part of one wheel of a car's sound rig: a surface loop chosen by the ground under the wheel,
// a tyre-skid loop while the car model drifts, and a bump when the wheel's contact force jumps. Only the
// player's car sounds its wheels.
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/WheelHit.h"
#include "race/presentation/IRaceAudioCar_Wheel.h"

class RaceAudioCar_Wheel : public IRaceAudioCar_Wheel {
public:
    static constexpr const char* generalCarAudioAssetBundle = "audio - car - general";
    static constexpr float BUMP_MIN_FORCE = 5000;
    static constexpr float BUMP_FORCE_RANGE = 3000;
    static constexpr float SKID_VOLUME = 0.3f;

    engine::Handle<engine::AudioSource> baseSource;
    std::vector<engine::Handle<engine::AudioClip>> baseClips;
    std::vector<float> baseVolumes;
    engine::Handle<engine::AudioSource> skidSource;
    std::vector<engine::Handle<engine::AudioClip>> skidClips;
    engine::Handle<engine::AudioSource> bumpSource;
    engine::Handle<engine::AudioClip> bumpClip;

    bool isUser = false;
    engine::WheelHit wheelHit;
    float bumpForce = 0;
    float oldForce = 0;
    float magnitude = 0;
    bool isDoingFakeDrift = false;
    float fakeDriftAngle = 0;
    std::optional<int> groundIndex = 0;

    // Once, from the rig's creation: the three sources at the wheel's place.
    void Spawn();
    void Initialize(bool _isUser);
    void Step();
    void Deactivate();

    void Set_GroundIndex(std::optional<int> _groundIndex) override;
    void Set_WheelHit(const engine::WheelHit& _hit) override { wheelHit = _hit; }
    void Set_Magnitude(float _magnitude) override { magnitude = _magnitude; }
    void Set_IsDoingFakeDrift(bool _drifting) override { isDoingFakeDrift = _drifting; }
    void Set_FakeDriftAngle(float _angle) override { fakeDriftAngle = _angle; }

    // The surface loop's volume on the current ground: 0 on a ground without its clip or outside the lists.
    float Return_Volume() const;
    static engine::AudioClip* Return_Clip_Single(const std::string& _bundleName, const std::string& _name);

    void Fields(engine::FieldVisitor& v) override;

private:
    // The clip of the current ground in `clips`, none when the ground is unknown or has none.
    engine::AudioClip* ClipOfGround(const std::vector<engine::Handle<engine::AudioClip>>& clips) const;
    void StepSurface(float dt);
    void StepSkid(float dt);
    void StepBump();
};
