/*
 * Registers the probe as a component and exposes intensity and custom texture, not the mode, to
 * visitors.
 */
#include "engine/render/ReflectionProbe.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_AS(engine::Component, engine::ReflectionProbe, "ReflectionProbe")

namespace engine {

void ReflectionProbe::Fields(FieldVisitor& v) {
    v("intensity", intensity);
    v("customBakedTexture", customBakedTexture);
}

}  // namespace engine
