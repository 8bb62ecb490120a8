/*
 * Puts the virtual camera's object at a point of the spline plus an offset; its rotation is
 * untouched, and without a path it stays where it is.
 */
#include "engine/camerarig/TrackedDollyBody.h"

#include "engine/camerarig/VirtualCamera.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_AS(engine::Component, engine::TrackedDollyBody, "TrackedDollyBody")

namespace engine {

void TrackedDollyBody::Fields(FieldVisitor& v) {
    v("path", path);
    v("pathPosition", pathPosition);
    v("pathOffset", pathOffset);
}

void TrackedDollyBody::Apply(VirtualCamera& camera) {
    if (BezierSpline* p = path.get()) camera.transform()->SetPosition(p->GetPoint(pathPosition) + pathOffset);
}

}  // namespace engine
