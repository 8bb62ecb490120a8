#pragma once
// Drives the lens effects through one race: the weather on the lens (rain and fog drops once the effects
// object shows, snow flakes above a speed), sand or mud thrown up from loose ground, the glass crack of a
// frontal wall crash and the speed lines of nitro.
#include <string>
#include <vector>

#include "race/presentation/IRaceCameraEffects_Manager.h"

class RaceCameraEffects_References;

class RaceCameraEffects_Manager : public IRaceCameraEffects_Manager {
public:
    static constexpr const char* kBundle = "race-camera-effects";
    static constexpr const char* kTemplate = "Race.Camera.Effects";
    static constexpr int SNOW_SPEED_MARGIN = 50;

    bool doRainMods = false;
    bool isEnabled = false;
    int speed = 0;

    bool Snow() const { return snow; }
    bool Rain() const { return rain; }
    bool Fog() const { return fog; }

    ~RaceCameraEffects_Manager() override;

    BundleList Return_AssetBundles() override;
    std::vector<std::string> Return_AssetBundles_Unload();
    void Create_CameraInstance(engine::Transform* parent) override;
    void Initialize(bool rainMods) override;
    void Step() override;
    void Deactivate() override;

    void OnEnable();
    void OnSpecialEffect(const std::vector<std::string>& effects) override;
    void CollisionEnter(const engine::Collision& collision, float force, const std::string& side) override;
    void StepCarSpeed(int speed) override;
    void OnReachFinishLine() override;
    void OnGround(const std::vector<int>& groundIndexes) override;
    void ActivateNitroEffects(bool on) override;
    void NitroEffects(bool on) override;
    void StopEffects();

private:
    RaceCameraEffects_References* Refs() const;
};
