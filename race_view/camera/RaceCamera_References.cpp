/*
 * Binds the rig's authored parts by name and publishes the rig through the instance inherited from
 * its interface, where the manager finds it. Awake must run before a clipping level is applied,
 * and Initialize before the virtual cameras' cached parts are used.
 */
#include "race_view/camera/RaceCamera_References.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"

ENGINE_REGISTER_AS(engine::Component, RaceCamera_References, "RaceCamera_References")

void RaceCamera_References::Fields(engine::FieldVisitor& v) {
    v("sceneCamera", sceneCamera);
    v("cameraCullingLayer", cameraCullingLayer);
    v("brain", brain);
    v("raceVirtualCamera", raceVirtualCamera);
    v("teleportVirtualCamera", teleportVirtualCamera);
    v("impactVirtualCamera", impactVirtualCamera);
    v("initialVirtualCamera", initialVirtualCamera);
    v("destroyVirtualCamera", destroyVirtualCamera);
    v("initialAnimationContainer", initialAnimationContainer);
    v("initialAnimationData", initialAnimationData);
}

void RaceCamera_References::Awake() {
    instance = this;
    // Copied before the manager overwrites farClippingDistances with scaled values; a later copy
    // would make already reduced distances the new base.
    if (cameraCullingLayer) authoredCulling_ = cameraCullingLayer->farClippingDistances;
}

// Yields null when there is no rig or when the instance is of another class, so callers must
// check.
RaceCamera_References* RaceCamera_References::Current() {
    return dynamic_cast<RaceCamera_References*>(instance.get());
}

VirtualCameraReferences* RaceCamera_References::As(const engine::Handle<IVirtualCameraReferences>& camera) {
    return dynamic_cast<VirtualCameraReferences*>(camera.get());
}

void RaceCamera_References::Initialize() {
    for (auto* camera : {&raceVirtualCamera, &teleportVirtualCamera, &impactVirtualCamera, &initialVirtualCamera,
                         &destroyVirtualCamera})
        if (VirtualCameraReferences* c = As(*camera)) c->Initialize();
}

void RaceCamera_References::ActivateBrain() {
    if (brain) brain->SetEnabled(true);
}
