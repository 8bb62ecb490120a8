/*
 * Holds one wheel's inputs and effect state. The setters and OnGroundIndex store the latest
 * values, and FixedStep turns them into skid marks and particles. OnCarDeath sets carDestroyed,
 * which blocks both steps until OnRespawn, Deactivate or Initialize drops it.
 */
#pragma once
// The effects of one wheel: the base and drift particles of the ground it is on (rain remaps the ground)
// and its skid-mark strip.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/WheelHit.h"
#include "engine/render/ParticleSystem.h"

class CarVisualsEffects_Controller;
class RCC_SkidmarksManager;

class CarVisualsEffectsWheel_Controller : public engine::Component {
public:
    engine::Handle<CarVisualsEffects_Controller> visualCarEffects;
    engine::Handle<RCC_SkidmarksManager> skidmarksManager;
    // Both lists are indexed by ground and hold this wheel's own particle for each one.
    std::vector<engine::Handle<engine::ParticleSystem>> driftEffects, baseEffects;
    float width = 0.275f;
    // 0 rear right, 1 rear left, 2 front right, 3 front left.
    uint8_t wheelType = 0;
    bool rainMode = false;
    // Rain remaps the ground only when this and rainMode are both set.
    bool doRainMods = true;
    bool carDestroyed = false;
    int speed = 0;
    // Result of the last AddSkidMark call, passed to the next one; -1 when there is no strip to
    // continue.
    int lastSkidmark = -1;
    std::array<engine::RaycastHit, 4> skidmarkHits;
    // Stored after the rain remapping; an empty value selects no particles.
    std::optional<int> groundIndex = 0;
    engine::WheelHit wheelHit;
    float magnitude = 0;

    void Initialize(bool _rainMods);
    void Set_Speed(int _temp) { speed = _temp; }
    void Set_WheelHit(const engine::WheelHit& _temp) { wheelHit = _temp; }
    void Set_Magnitude(float _temp) { magnitude = _temp; }
    void OnGroundIndex(std::optional<int> _temp);
    void Set_VisualCarEffects(CarVisualsEffects_Controller* c);
    void Set_SkidmarkManager(RCC_SkidmarksManager* m);
    void Set_WheelType(uint8_t t) { wheelType = t; }
    void RainMode(bool v) { rainMode = v; }
    void Skidmark_Step();
    void WheelParticles_Step();
    void FixedStep() {
        Skidmark_Step();
        WheelParticles_Step();
    }
    void Play_BaseEffectParticles();
    void Stop_BaseEffectParticles();
    void Play_DriftParticles();
    void Stop_DriftParticles();
    void Clear();
    void OnCarDeath() {
        carDestroyed = true;
        Clear();
    }
    void OnRespawn() { carDestroyed = false; }
    // Unlike OnCarDeath this drops the flag, so the wheel can work again when it is next used.
    void Deactivate() {
        carDestroyed = false;
        Clear();
    }

    void Fields(engine::FieldVisitor& v) override {
        v("width", width);
        v("wheelType", wheelType);
    }

private:
    engine::ParticleSystem* Current(const std::vector<engine::Handle<engine::ParticleSystem>>& set) const;
    bool DoingFakeDrift() const;
};
