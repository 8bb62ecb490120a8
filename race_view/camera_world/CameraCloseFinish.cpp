/*
 * Moves a virtual camera up to the nearest car its sensors hit, then nudges it every 20 ms of real
 * time until it is reset. Awake has to store the authored position before an activation, which
 * uses it as the rearmost limit. The closeFinishActivated flag links the rest: activation sets it,
 * the reset clears it and the drift polls it.
 */
#include "race_view/camera_world/CameraCloseFinish.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Physics.h"

ENGINE_REGISTER_AS(engine::Component, CameraCloseFinish, "CameraCloseFinish")

void CameraCloseFinish::Fields(engine::FieldVisitor& v) {
    v("closeFinishCam", closeFinishCam);
    v("sensors", sensors);
    v("confetis", confetis);
    v("carMask", carMask);
    v("timeScaleCurve", timeScaleCurve);
    v("MIN_CAR_DISTANCE", MIN_CAR_DISTANCE);
}

void CameraCloseFinish::Awake() {
    if (closeFinishCam) startCamPos = closeFinishCam->transform()->position();
}

void CameraCloseFinish::ActivateCloseFinish() {
    engine::VirtualCamera* cam = closeFinishCam.get();
    if (!cam) return;
    // One below the top, so the fly-by camera, which takes kTopPriority itself, still wins when
    // both are raised.
    cam->priority = engine::VirtualCamera::kTopPriority - 1;
    float nearest = std::numeric_limits<float>::infinity();
    for (const auto& sensor : sensors) {
        if (!sensor) continue;
        engine::RaycastHit hit;
        const engine::Vector3 origin = sensor->position();
        if (engine::Physics::Raycast(origin, sensor->forward(), hit, 50, carMask))
            nearest = std::min(nearest, glm::distance(origin, hit.point));
    }
    if (nearest == std::numeric_limits<float>::infinity()) {
        engine::Log::Error(kNoCarText);
        // With no hit the distance equals the minimum, so the push-in below is zero.
        nearest = MIN_CAR_DISTANCE;
    }
    // The push-in may not bring the camera back past where it was authored, measured along this finish's
    // own forward axis (tracks face every way).
    engine::Transform* t = cam->transform();
    const engine::Vector3 forward = transform()->forward();
    // A nearest hit at 20 with a minimum of 8 moves the camera 12 forward; a hit at 5 gives -3, a
    // move back.
    t->SetPosition(t->position() + forward * (nearest - MIN_CAR_DISTANCE));
    if (glm::dot(t->position() - startCamPos, forward) < 0) t->SetPosition(startCamPos);
    closeFinishActivated = true;
    for (auto& c : confetis)
        if (c) c->Play();
    // One drift at a time: a second activation leaves the running one in charge.
    if (!drifting()) drift_ = engine::EveryRealMs({this, cam}, 20, [this] { return DriftTick(); });
}

bool CameraCloseFinish::DriftTick() {
    // The reset only clears the flag: the confetti stop here, on the next tick, and returning
    // false ends the drift.
    if (!closeFinishActivated) {
        for (auto& c : confetis)
            if (c) c->Stop();
        return false;
    }
    engine::Transform* t = closeFinishCam->transform();
    t->Rotate({-0.05f, -0.05f, 0});
    t->SetPosition(t->position() + t->TransformDirection({0.015f, -0.005f, 0.005f}));
    return true;
}

void CameraCloseFinish::RestartCloseFinishCam() {
    closeFinishActivated = false;
    if (closeFinishCam) closeFinishCam->transform()->SetPosition(startCamPos);
}
