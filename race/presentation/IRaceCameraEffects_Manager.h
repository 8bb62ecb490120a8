#pragma once
// The lens effects on the race camera (speed lines, glass crack, rain, snow, sand, fog drops, mud) as the
// race drives them, with the handlers the race and controlled-car wiring connect.
#include <string>
#include <vector>

#include "race/presentation/RaceManager_Section.h"

namespace engine {
class Collision;
class Transform;
}  // namespace engine

class IRaceCameraEffects_Manager : public RaceManager_Section {
public:
    // The weather systems that keep playing after the warm-up.
    bool rain = false;
    bool snow = false;
    bool fog = false;

    virtual BundleList Return_AssetBundles() = 0;
    // Builds the effects under the race camera's scene camera, every race.
    virtual void Create_CameraInstance(engine::Transform* parent) = 0;
    virtual void Initialize(bool rainMods) = 0;
    virtual void Step() = 0;
    virtual void Deactivate() = 0;

    virtual void OnSpecialEffect(const std::vector<std::string>& effects) = 0;
    virtual void CollisionEnter(const engine::Collision& collision, float force, const std::string& side) = 0;
    virtual void StepCarSpeed(int speed) = 0;
    virtual void OnReachFinishLine() = 0;
    virtual void OnGround(const std::vector<int>& groundIndexes) = 0;
    virtual void ActivateNitroEffects(bool on) = 0;
    virtual void NitroEffects(bool on) = 0;
};
