/*
 * Switches one virtual camera live by priority and caches the components that sit on its object.
 */
#include "race_view/camera/VirtualCameraReferences.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_AS(engine::Component, VirtualCameraReferences, "VirtualCameraReferences")

void VirtualCameraReferences::Fields(engine::FieldVisitor& v) {
    v("virtualCamera", virtualCamera);
    v("followZoom", followZoom);
}

// Without a virtual camera the cached parts keep their earlier values.
void VirtualCameraReferences::Initialize() {
    engine::VirtualCamera* cam = virtualCamera.get();
    if (!cam) return;
    engine::GameObject* g = cam->gameObject();
    noise_ = g->GetComponent<engine::CameraNoise>();
    followOffset_ = g->GetComponent<engine::FollowOffsetBody>();
    trackedDolly_ = g->GetComponent<engine::TrackedDollyBody>();
    composer_ = g->GetComponent<engine::CameraComposer>();
}

// The counter is shared, so if the last camera got 7, this one gets 8 and outranks it. With
// enableCamera false, a disabled camera gets the priority but stays disabled.
void VirtualCameraReferences::Enable(bool enableCamera) {
    ++priority;
    if (engine::VirtualCamera* cam = virtualCamera.get()) {
        cam->priority = priority;
        if (enableCamera) cam->SetEnabled(true);
    }
    if (followZoom) followZoom->SetEnabled(true);
}

// Leaves the priority alone; another camera takes over by being enabled later.
void VirtualCameraReferences::Disable(bool disableCamera) {
    if (disableCamera && virtualCamera) virtualCamera->SetEnabled(false);
    if (followZoom) followZoom->SetEnabled(false);
}
