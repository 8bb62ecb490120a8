#pragma once
// The three things the car effects do with a particle system, each doing nothing without one: play (with
// its child systems), stop (live particles fade out) and clear (stop and remove every live particle).

#include "engine/render/ParticleSystem.h"

struct CarParticleOps {
    static void Play(engine::ParticleSystem* p) {
        if (p) p->Play();
    }
    static void PlayIfStopped(engine::ParticleSystem* p) {
        if (p && !p->isPlaying()) p->Play();
    }
    static void Stop(engine::ParticleSystem* p) {
        if (p) p->Stop();
    }
    static void StopIfPlaying(engine::ParticleSystem* p) {
        if (p && p->isPlaying()) p->Stop();
    }
    static void Clear(engine::ParticleSystem* p) {
        if (p) p->Stop(true, true);
    }
};
