/*
 * Holds the lens particle systems and counts the effects switched on through EnableCamEffect. When
 * the count falls to 0, a countdown is hooked to the static step event, which the effects manager
 * raises from its Step. The countdown unhooks itself once the delay has passed, so an idle object
 * costs nothing per frame.
 */
#include "race_view/camera_effects/RaceCameraEffects_References.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_AS(engine::Component, RaceCameraEffects_References, "RaceCameraEffects_References")

namespace {
// Checks only for a missing system; callers that must not restart a running one test Playing
// first.
void Play(const engine::Handle<engine::ParticleSystem>& p) {
    if (p) p->Play();
}
void Stop(const engine::Handle<engine::ParticleSystem>& p) {
    if (p) p->Stop();
}
bool Playing(const engine::Handle<engine::ParticleSystem>& p) {
    return p && p->isPlaying();
}
}  // namespace

void RaceCameraEffects_References::Fields(engine::FieldVisitor& v) {
    v("speedCineticLineParticle", speedCineticLineParticle);
    v("glassCrackParticle", glassCrackParticle);
    v("splashRainDropParticle", splashRainDropParticle);
    v("snowFlakeParticle", snowFlakeParticle);
    v("sandParticle", sandParticle);
    v("fogDropParticle", fogDropParticle);
    v("mudParticle", mudParticle);
    v("disableCamDelay", disableCamDelay);
}

void RaceCameraEffects_References::Awake() {
    instance = this;
}

RaceCameraEffects_References* RaceCameraEffects_References::Current() {
    return dynamic_cast<RaceCameraEffects_References*>(instance.get());
}

void RaceCameraEffects_References::OnEnable() {
    // The manager subscribes in its Initialize, so enabling the object before that reaches nobody.
    if (onEnableAction.HasHandlers()) onEnableAction();
}

void RaceCameraEffects_References::OnDestroy() {
    // The static hook must not keep calling into a destroyed object.
    Hook(false);
}

// hooked_ mirrors the subscription, so repeated calls neither add the timer twice, which would
// make it run at double speed, nor remove it when it is absent.
void RaceCameraEffects_References::Hook(bool on) {
    if (on == hooked_) return;
    hooked_ = on;
    if (on)
        onStepUpdateAction.Add(this, &RaceCameraEffects_References::DisableTimerCam);
    else
        onStepUpdateAction.Remove(this, &RaceCameraEffects_References::DisableTimerCam);
}

void RaceCameraEffects_References::EnableCamEffect() {
    // Stops at the top of the 8-bit range instead of overflowing.
    if (activeEffects < INT8_MAX) ++activeEffects;
    // A new effect cancels a countdown that is under way.
    if (timer > 0) {
        Hook(false);
        timer = 0;
    }
}

// Restarts the delay and releases one effect. With two active, the first call leaves 1 and hooks
// nothing; the second reaches 0 and starts the countdown.
void RaceCameraEffects_References::DisableCamEffectDelay(float delay) {
    currentDelay = delay;
    timer = 0;
    // Switching off more than was switched on leaves the count at 0 instead of below it.
    if (activeEffects <= 0) return;
    --activeEffects;
    if (activeEffects == 0) Hook(true);
}

// With a delay of 1 second and frames of 0.4, the third frame reaches 1.2 and ends the countdown.
// Unhooking happens while the event is being raised, so the event has to allow a handler to remove
// itself.
void RaceCameraEffects_References::DisableTimerCam() {
    timer += engine::Time::deltaTime();
    if (timer >= currentDelay) {
        timer = 0;
        Hook(false);
    }
}

void RaceCameraEffects_References::GlassCrackParticle() {
    if (glassCrackParticle && !glassCrackParticle->isPlaying()) {
        EnableCamEffect();
        glassCrackParticle->Play();
    }
    DisableCamEffectDelay(2 * disableCamDelay);
}

// The playing tests make repeated calls harmless: switching on lines that already run, or off
// lines that do not, leaves the count and the countdown alone.
void RaceCameraEffects_References::CineticLineEffect(bool on) {
    if (on) {
        if (!Playing(speedCineticLineParticle)) {
            EnableCamEffect();
            Play(speedCineticLineParticle);
        }
    } else if (Playing(speedCineticLineParticle)) {
        Stop(speedCineticLineParticle);
        DisableCamEffectDelay(disableCamDelay);
    }
}

void RaceCameraEffects_References::NitroEffects(bool on) {
    if (!on) CineticLineEffect(false);
}

void RaceCameraEffects_References::StopGlassCrackParticle() {
    Stop(glassCrackParticle);
}

// Plays the systems directly, without touching the count or the countdown.
void RaceCameraEffects_References::TestOn() {
    for (auto* p : {&speedCineticLineParticle, &glassCrackParticle, &splashRainDropParticle, &snowFlakeParticle,
                    &sandParticle, &fogDropParticle, &mudParticle})
        Play(*p);
}

// A flag set to true names weather that should go on, so its system is left as it is; the other
// systems are stopped regardless.
void RaceCameraEffects_References::TestOff(bool rain, bool snow, bool fog) {
    for (auto* p : {&speedCineticLineParticle, &glassCrackParticle, &sandParticle, &mudParticle}) Stop(*p);
    if (!rain) Stop(splashRainDropParticle);
    if (!snow) Stop(snowFlakeParticle);
    if (!fog) Stop(fogDropParticle);
}
