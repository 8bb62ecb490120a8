/*
 * Registers the wall spark component and exposes its left, right and ahead particle systems to
 * visitors.
 */
#include "car/visuals_effects/CarParticles_WallSpark.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, CarParticles_WallSpark)

void CarParticles_WallSpark::Fields(engine::FieldVisitor& v) {
    v("wallSparkParticleLeft", wallSparkParticleLeft);
    v("wallSparkParticleRight", wallSparkParticleRight);
    v("wallSparkParticleAhead", wallSparkParticleAhead);
}
