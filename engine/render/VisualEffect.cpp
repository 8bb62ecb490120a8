#include "engine/render/VisualEffect.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"

ENGINE_REGISTER_AS(engine::Component, engine::VisualEffect, "VisualEffect")

namespace engine {

ParticleSystem* VisualEffect::System() const {
    if (particles) return particles.get();
    return GetComponent<ParticleSystem>();
}

void VisualEffect::Play() {
    ++playCount_;
    ParticleSystem* p = System();
    if (!p) return;
    // A new cycle from its start: the live particles stay, the opening bursts fire again.
    p->Stop(true, false);
    p->Play(true);
}

void VisualEffect::Stop() {
    if (ParticleSystem* p = System()) p->Stop(true, false);
}

bool VisualEffect::isPlaying() const {
    ParticleSystem* p = System();
    return p && p->isPlaying();
}

void VisualEffect::Fields(FieldVisitor& v) {
    v("particles", particles);
}

}  // namespace engine
