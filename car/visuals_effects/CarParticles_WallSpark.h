/*
 * Keeps three independent particle systems, one per side, each with its own play, stop and clear.
 * The caller picks the side; stopping lets live sparks fade, while clearing removes them at once.
 */
#pragma once
// Sparks where a car scrapes a wall, ahead, on the left or on the right.

#include <vector>

#include "car/visuals_effects/CarParticleOps.h"
#include "engine/core/Component.h"

class CarParticles_WallSpark : public engine::Component {
public:
    using PS = engine::Handle<engine::ParticleSystem>;
    PS wallSparkParticleLeft, wallSparkParticleRight, wallSparkParticleAhead;

    void Play_Left() { CarParticleOps::Play(wallSparkParticleLeft.get()); }
    void Stop_Left() { CarParticleOps::Stop(wallSparkParticleLeft.get()); }
    void Clear_Left() { CarParticleOps::Clear(wallSparkParticleLeft.get()); }
    void Play_Right() { CarParticleOps::Play(wallSparkParticleRight.get()); }
    void Stop_Right() { CarParticleOps::Stop(wallSparkParticleRight.get()); }
    void Clear_Right() { CarParticleOps::Clear(wallSparkParticleRight.get()); }
    void Play_Ahead() { CarParticleOps::Play(wallSparkParticleAhead.get()); }
    void Stop_Ahead() { CarParticleOps::Stop(wallSparkParticleAhead.get()); }
    void Clear_Ahead() { CarParticleOps::Clear(wallSparkParticleAhead.get()); }
    // All three are cleared, whichever side was playing, so that no spark is left when the car is
    // taken out of use.
    void Deactivate() {
        Clear_Ahead();
        Clear_Left();
        Clear_Right();
    }
    void Fields(engine::FieldVisitor& v) override;
};
