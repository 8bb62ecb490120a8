/*
 * Plays or clears the particles of all grounds at once by passing the call to each set.
 */
#pragma once
// The wheel particle sets of a car, one per ground index.

#include <vector>

#include "car/visuals_effects/CarParticleOps.h"
#include "car/visuals_effects/CarParticles_Wheels.h"
#include "engine/core/Component.h"

class CarParticles_WheelsContainer : public engine::Component {
public:
    using PS = engine::Handle<engine::ParticleSystem>;
    // The position in the list is the ground index, so a missing set has to stay as an empty
    // entry.
    std::vector<engine::Handle<CarParticles_Wheels>> wheelsParticles;

    void Play() {
        for (auto& w : wheelsParticles)
            if (w) w->Play();
    }
    void Clear() {
        for (auto& w : wheelsParticles)
            if (w) w->Clear();
    }
    void Deactivate() { Clear(); }
    void Fields(engine::FieldVisitor& v) override;
};
