/*
 * Scales one particle system's emission rate and burst counts from the authored values saved in
 * Awake. OnQualityLevel stores the shared level pair and then raises an event that enabled
 * instances handle in ParticleQuality; OnEnable calls the same method directly with the stored
 * pair. Car, world and camera switches are stored and announced in the same order, and an instance
 * listens to the one its particlesType selects.
 */
#include "race/race/ParticlesController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"

ENGINE_REGISTER(engine::Component, ParticlesController)

void ParticlesController::Fields(engine::FieldVisitor& v) {
    v("particle", particle);
    v("particlesType", particlesType);
    v("lowestLevelParticleMultiplier", lowestLevelParticleMultiplier);
}

void ParticlesController::Awake() {
    if (!particle) return;
    rateOverTime = particle->rateOverTime;
    // Entry i belongs to burst i of the system; ParticleQuality pairs them by index.
    burstRateOverTime.clear();
    for (const engine::ParticleBurst& b : particle->bursts) burstRateOverTime.push_back(b.count);
}

engine::Event<bool>& ParticlesController::TypeEvent() {
    switch (particlesType) {
        case ParticlesType::World:
            return onWorldParticleSystemChange;
        case ParticlesType::Camera:
            return onCameraParticleSystemChange;
        default:
            return onCarParticleSystemChange;
    }
}

void ParticlesController::OnEnable() {
    TypeEvent().Add(this, &ParticlesController::Local_OnParticleSystemChange);
    onQualityLevelAction.Add(this, &ParticlesController::ParticleQuality);
    // Before the first OnQualityLevel both values are 0, so an object enabled that early has its
    // emission turned off.
    ParticleQuality(currentQualityLevel, maxQualityLevel);
}

// Removes from the event that TypeEvent picks now, so particlesType must not change while the
// component is enabled, or the earlier subscription would stay behind.
void ParticlesController::Leave() {
    TypeEvent().Remove(this, &ParticlesController::Local_OnParticleSystemChange);
    onQualityLevelAction.Remove(this, &ParticlesController::ParticleQuality);
}

void ParticlesController::OnDisable() {
    Leave();
}

void ParticlesController::OnDestroy() {
    Leave();
}

void ParticlesController::ParticleQuality(int currentLevel, int maxLevel) {
    if (!particle) {
        engine::Log::Warning("NO SE HA ASIGNADO LA PARTICULA");
        return;
    }
    // 0 / 0 is not a number; clamping it as the engine's clamp does gives 0.
    float t = maxLevel == 0 ? (currentLevel > 0 ? 1.0f : 0.0f) : static_cast<float>(currentLevel) / maxLevel;
    t = std::clamp(t, 0.0f, 1.0f);
    const float m = lowestLevelParticleMultiplier;
    // Blends from m times the authored rate at t = 0 up to the full rate at t = 1. With a rate of
    // 10, m = 0.2 and level 1 of 2, t is 0.5 and the result is 2 + 0.5 * 8 = 6.
    particle->rateOverTime = rateOverTime * m + t * (rateOverTime - rateOverTime * m);
    // Every burst lets out at least one particle, however low the quality; bursts added to the system
    // after its creation keep their own count.
    auto& bursts = particle->bursts;
    for (size_t i = 0; i < bursts.size() && i < burstRateOverTime.size(); ++i) {
        const float authored = burstRateOverTime[i];
        bursts[i].count = std::clamp(authored * m + t * (authored - authored * m), 1.0f, 2147483648.0f);
    }
    // Level 0 stops emission outright, so the scaled rates above show only from level 1 up.
    particle->emissionEnabled = currentLevel > 0;
}

void ParticlesController::OnQualityLevel(int currentLevel, int maxLevel) {
    currentQualityLevel = currentLevel;
    maxQualityLevel = maxLevel;
    onQualityLevelAction(currentLevel, maxLevel);
}

void ParticlesController::Global_OnCarParticleSystemChange(bool temp) {
    globalCarParticleSystemState = temp;
    onCarParticleSystemChange(temp);
}

void ParticlesController::Global_OnWorldParticleSystemChange(bool temp) {
    globalWorldParticleSystemState = temp;
    onWorldParticleSystemChange(temp);
}

void ParticlesController::Global_OnCameraParticleSystemChange(bool temp) {
    globalCameraParticleSystemState = temp;
    onCameraParticleSystemChange(temp);
}
