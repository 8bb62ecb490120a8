/*
 * Follows GodCamera's class-wide state event, inverting it: true sets alpha to 0 and blocks
 * interaction, false restores both. The subscribed flag keeps repeated enable or disable calls
 * from adding or removing the listener twice.
 */
#include "toolkit/debugcamera/GodCameraCanvas.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "toolkit/debugcamera/GodCamera.h"

ENGINE_REGISTER(engine::Component, GodCameraCanvas)

void GodCameraCanvas::CanvasState(bool state) {
    if (!canvasgroup) return;
    canvasgroup->alpha = state ? 0 : 1;
    canvasgroup->interactable = !state;
}

void GodCameraCanvas::OnEnable() {
    if (subscribed) return;
    GodCamera::godCamStateAction.Add({this, &GodCameraCanvas::CanvasState});
    subscribed = true;
}

void GodCameraCanvas::OnDisable() {
    if (!subscribed) return;
    GodCamera::godCamStateAction.Remove({this, &GodCameraCanvas::CanvasState});
    subscribed = false;
}
