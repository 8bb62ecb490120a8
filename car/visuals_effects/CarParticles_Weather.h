#pragma once
// Weather falling around the player's car (other cars show none): the shared shape of rain and snow.

#include "car/visuals_effects/CarParticleOps.h"
#include "engine/core/Component.h"

class CarParticles_Weather : public engine::Component {
public:
    engine::Handle<engine::ParticleSystem> effect;
    bool isPlayer = false;

    void Initialize(bool _isPlayer) { isPlayer = _isPlayer; }
    void Play() { CarParticleOps::Play(effect.get()); }
    void Clear() { CarParticleOps::Clear(effect.get()); }
    void OnSpecialEffect(bool on) { isPlayer&& on ? Play() : Clear(); }
    void Deactivate() { Clear(); }

    void Fields(engine::FieldVisitor& v) override { v("effect", effect); }
};
