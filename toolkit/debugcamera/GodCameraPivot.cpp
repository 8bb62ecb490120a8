/*
 * Lends its transform to the current GodCamera as a viewpoint; registered_ limits removal to
 * pivots that were added and makes repeated disabling harmless.
 */
#include "toolkit/debugcamera/GodCameraPivot.h"

#include "engine/core/TypeRegistry.h"
#include "toolkit/debugcamera/GodCamera.h"

ENGINE_REGISTER(engine::Component, GodCameraPivot)

void GodCameraPivot::OnEnable() {
    if (!GodCamera::instance) return;
    GodCamera::instance->AddPivot(transform());
    registered_ = true;
}

void GodCameraPivot::OnDisable() {
    if (registered_ && GodCamera::instance) GodCamera::instance->RemovePivot(transform());
    registered_ = false;
}
