/*
 * Exposes a light's settings to field visitors by name, and keeps the light registered with
 * RenderSystem from OnEnable until OnDisable, which must be paired because `this` is passed.
 */
#include "engine/render/Light.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/RenderSystem.h"

ENGINE_REGISTER_AS(engine::Component, engine::Light, "Light")

namespace engine {

void Light::Fields(FieldVisitor& v) {
    v("color", color);
    v("intensity", intensity);
    v("range", range);
    v("spotAngle", spotAngle);
    v("shadows", shadows);
    v("shadowStrength", shadowStrength);
    v("cullingMask", cullingMask);
}

void Light::OnEnable() {
    RenderSystem::Register(this);
}
void Light::OnDisable() {
    RenderSystem::Unregister(this);
}

}  // namespace engine
