/*
 * Passes the whole distance list to the camera in one call; with no camera assigned it only logs a
 * warning naming the object.
 */
#include "toolkit/cameras/CameraCullingLayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, CameraCullingLayer)

void CameraCullingLayer::ApplyCullingDistances() {
    engine::Camera* c = cam.get();
    if (!c) {
        engine::Log::Warning("CameraCullingLayer on " + gameObject()->name() + " has no camera");
        return;
    }
    c->SetLayerCullDistances(farClippingDistances);
}
