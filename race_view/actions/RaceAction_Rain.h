#pragma once
// Rain that follows the player's car: entry starts it around the car, its rate ramps up over 15 s along a
// curve, and it leans back with the car's speed (fully at 200 km/h); leaving stops it. At the race end the
// drops already out stay in the world.
#include <cstdint>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Math.h"
#include "race/presentation/RaceAction.h"

namespace engine {
class ParticleSystem;
class Rigidbody;
}  // namespace engine

class RaceAction_Rain : public RaceAction {
public:
    static constexpr float kRampSeconds = 15;
    static constexpr float kFullTiltKmh = 200;

    engine::Handle<engine::ParticleSystem> rainParticle;
    uint8_t minEmissionRate = 0;
    uint8_t maxEmissionRate = 0;
    engine::AnimationCurve lerpCurve;
    engine::Vector3 offset{0, 0, 0};
    float maxTilt = 15;
    bool isActive = false;
    engine::Handle<engine::Transform> target;
    uint8_t currentEmissionRate = 0;
    float t = 0;
    engine::Handle<engine::Rigidbody> targetRb;
    engine::Quaternion targetRot{1, 0, 0, 0};
    engine::Vector3 prevTargetDir{0, 0, 0};

    void PlayerState(bool state, engine::Transform* target) override;
    void OnRaceStart() override;
    void OnRaceFinish() override { ChangeToWorldSpace(); }
    void OnRaceExit() override { Stop(); }
    void OnCloseFinish() override { ChangeToWorldSpace(); }
    void Player_Step() override;
    // Scene-bound: world (true) or local simulation space.
    void ChangeSimulationSpace(bool world);
    void ChangeToWorldSpace() { ChangeSimulationSpace(true); }
    void Fields(engine::FieldVisitor& v) override;

private:
    void Stop();
    void Tilt();
};
