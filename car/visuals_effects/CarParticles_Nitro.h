/*
 * Holds the particle systems, flame transforms and state flags of one car's nitro, with thin play,
 * stop and clear helpers over CarParticleOps. OnNitro, OnHeavyNitro and OnTeleport react to
 * events, while Step animates the flames between them. Initialize has to come first, as it fills
 * the flame sizes.
 */
#pragma once
// The nitro effect of a car: wind, wind loop, flames container and second-nitro particles, and the flame
// sprites that grow to their anchors' sizes while nitro burns and shrink away after it.

#include <vector>

#include "car/visuals_effects/CarParticleOps.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"

class SpriteLoop;
namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

class CarParticles_Nitro : public engine::Component {
public:
    using PS = engine::Handle<engine::ParticleSystem>;
    PS nitroWindParticle, nitroWindLoopParticle, nitroFlamesContainerParticle;
    // Matched by index with the pivots given to Initialize and with flameParticleSizes.
    std::vector<engine::Handle<engine::Transform>> nitroFlamesParticle;
    std::vector<engine::Handle<SpriteLoop>> nitroFlames;
    std::vector<engine::Handle<engine::SpriteRenderer>> flamesSprites;
    PS secondNitroParticle;
    // Target scale of each flame, taken from its pivot's local scale; zero for a flame without a
    // pivot.
    std::vector<engine::Vector3> flameParticleSizes;
    // updateFlames stays set after nitroActivated drops, so that Step can shrink the flames.
    bool nitroActivated = false, heavyNitroActivated = false, updateFlames = false;
    engine::Vector3 vZero{0, 0, 0};

    void Initialize(const std::vector<engine::Transform*>& _nitroFlamesPivot);
    void Step();
    void OnNitro(bool _temp);
    void OnHeavyNitro(bool _temp);
    // Restarts the wind loop one frame later, and only while nitro is active.
    void OnTeleport();
    void Clear();
    void Deactivate() { Clear(); }
    void EnableFlameSprites(bool enable);

    // The play and stop helpers check the playing state first, so repeating OnNitro with the same
    // value does not restart the wind.
    void NitroWind_Play() { CarParticleOps::PlayIfStopped(nitroWindParticle.get()); }
    void NitroWind_Stop() { CarParticleOps::StopIfPlaying(nitroWindParticle.get()); }
    void NitroWind_Clear() { CarParticleOps::Clear(nitroWindParticle.get()); }
    void NitroWindLoop_Play() { CarParticleOps::PlayIfStopped(nitroWindLoopParticle.get()); }
    void NitroWindLoop_Stop() { CarParticleOps::StopIfPlaying(nitroWindLoopParticle.get()); }
    void NitroWindLoop_Clear() { CarParticleOps::Clear(nitroWindLoopParticle.get()); }
    void NitroFlamesContainer_Play() { CarParticleOps::PlayIfStopped(nitroFlamesContainerParticle.get()); }
    void NitroFlamesContainer_Stop() { CarParticleOps::StopIfPlaying(nitroFlamesContainerParticle.get()); }
    void NitroFlamesContainer_Clear() { CarParticleOps::Clear(nitroFlamesContainerParticle.get()); }
    void SecondNitro_Play() { CarParticleOps::PlayIfStopped(secondNitroParticle.get()); }
    void SecondNitro_Stop() { CarParticleOps::StopIfPlaying(secondNitroParticle.get()); }
    void SecondNitro_Clear() { CarParticleOps::Clear(secondNitroParticle.get()); }

    void Fields(engine::FieldVisitor& v) override;

private:
    engine::Task<void> RestartWindLoop();
};
