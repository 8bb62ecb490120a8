/*
 * Keeps enabled volumes on the render system's list and picks from it the profile of the
 * highest-priority global volume.
 */
#include "engine/render/Volume.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/VolumeProfile.h"

ENGINE_REGISTER_AS(engine::Component, engine::Volume, "Volume")

namespace engine {

// Only a strictly greater priority replaces the pick, so a tie keeps the volume listed first; the
// weight is just a test above 0.
VolumeProfile* Volume::ActiveProfile() {
    Volume* best = nullptr;
    for (Volume* v : RenderSystem::volumes())
        if (v->isGlobal && v->weight > 0 && v->profile() && (!best || v->priority > best->priority)) best = v;
    return best ? best->profile() : nullptr;
}

void Volume::Fields(FieldVisitor& v) {
    v("isGlobal", isGlobal);
    v("weight", weight);
    v("priority", priority);
    v("profile", profile_);
}

void Volume::OnEnable() {
    RenderSystem::Register(this);
}
void Volume::OnDisable() {
    RenderSystem::Unregister(this);
}

}  // namespace engine
