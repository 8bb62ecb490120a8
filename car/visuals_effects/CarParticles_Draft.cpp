/*
 * Registers the draft component and exposes the main stream and the extras to visitors.
 */
#include "car/visuals_effects/CarParticles_Draft.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, CarParticles_Draft)

void CarParticles_Draft::Fields(engine::FieldVisitor& v) {
    v("draftParticle", draftParticle);
    v("visualParticles", visualParticles);
}
