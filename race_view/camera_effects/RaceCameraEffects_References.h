#pragma once
// The lens effects' object under the race camera: seven particle systems drawn just in front of the lens
// (speed lines, glass crack, rain splash, snow flakes, sand, fog drops, mud) and the countdown that follows
// the last effect switched off.
#include <cstdint>

#include "engine/core/Event.h"
#include "engine/render/ParticleSystem.h"
#include "race/presentation/IRaceCameraEffects_References.h"

class RaceCameraEffects_References : public IRaceCameraEffects_References {
public:
    engine::Handle<engine::ParticleSystem> speedCineticLineParticle, glassCrackParticle, splashRainDropParticle,
        snowFlakeParticle, sandParticle, fogDropParticle, mudParticle;
    float disableCamDelay = 5;
    float timer = 0;
    float currentDelay = 0;
    // Effects on now; never below 0.
    int8_t activeEffects = 0;

    engine::Event<> onEnableAction;
    // The per-frame hook the manager's step raises; cleared when these references go.
    static inline engine::Event<> onStepUpdateAction;

    // The effects object that is built now, or none.
    static RaceCameraEffects_References* Current();

    void GlassCrackParticle();
    void CineticLineEffect(bool on);
    void ActivateNitroEffects(bool state) { CineticLineEffect(state); }
    void NitroEffects(bool on);
    void DeactivateNitroEffects() { CineticLineEffect(false); }
    void StopGlassCrackParticle();
    void EnableCamEffect();
    void DisableCamEffectDelay(float delay);
    void DisableTimerCam();
    void TestOn() override;
    void TestOff(bool rain, bool snow, bool fog) override;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    bool hooked_ = false;
    void Hook(bool on);
};
