#pragma once
// One ground type's wheel particles, one base and one drift particle per wheel position.

#include <string>
#include <vector>

#include "car/visuals_effects/CarParticleOps.h"
#include "engine/core/Component.h"

class CarParticles_Wheels : public engine::Component {
public:
    using PS = engine::Handle<engine::ParticleSystem>;
    std::string groundTypeName;
    std::vector<PS> baseParticles;
    std::vector<PS> driftParticles;
    // Wheels on this ground lay skid marks even without the drift.
    bool baseSkid = false;

    void Play() {
        for (auto& p : baseParticles) CarParticleOps::Play(p.get());
        for (auto& p : driftParticles) CarParticleOps::Play(p.get());
    }
    void Clear() {
        for (auto& p : baseParticles) CarParticleOps::Clear(p.get());
        for (auto& p : driftParticles) CarParticleOps::Clear(p.get());
    }
    void Fields(engine::FieldVisitor& v) override;
};
