/*
 * Splits its state in two: authored values held by each instance, and the static levels, switches
 * and events that all instances share.
 */
#pragma once
// Scales an authored particle system's emission with the graphics quality level; follows the race-wide
// quality and particle switches, and an object enabled later applies the last announced level at once.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class ParticleSystem;
}

class ParticlesController : public engine::Component {
public:
    enum class ParticlesType { Car = 0, World = 1, Camera = 2 };

    engine::Handle<engine::ParticleSystem> particle;
    ParticlesType particlesType = ParticlesType::Car;
    // Share of the authored emission left at the bottom of the quality scale; 0.2 keeps a fifth.
    float lowestLevelParticleMultiplier = 0.2f;
    // Authored rate copied in Awake. ParticleQuality overwrites the system's own rate, so that one
    // cannot serve as the base for the next change.
    float rateOverTime = 0;
    std::vector<float> burstRateOverTime;
    static inline bool globalCarParticleSystemState = false;
    static inline bool globalWorldParticleSystemState = false;
    static inline bool globalCameraParticleSystemState = false;
    // Last announced level and its maximum, kept so that OnEnable can apply them without waiting
    // for the next announcement.
    static inline int currentQualityLevel = 0;
    static inline int maxQualityLevel = 0;
    static inline engine::Event<bool> onCarParticleSystemChange;
    static inline engine::Event<bool> onWorldParticleSystemChange;
    static inline engine::Event<bool> onCameraParticleSystemChange;
    static inline engine::Event<int, int> onQualityLevelAction;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void ParticleQuality(int currentLevel, int maxLevel);
    void Local_OnParticleSystemChange(bool temp) {}
    static void OnQualityLevel(int currentLevel, int maxLevel);
    static void Global_OnCarParticleSystemChange(bool temp);
    static void Global_OnWorldParticleSystemChange(bool temp);
    static void Global_OnCameraParticleSystemChange(bool temp);

private:
    engine::Event<bool>& TypeEvent();
    // Called from both OnDisable and OnDestroy, so it can run twice for one OnEnable and has to
    // stay harmless when repeated.
    void Leave();
};
