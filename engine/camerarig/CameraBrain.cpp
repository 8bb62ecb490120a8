/*
 * Each LateUpdate takes the camera VirtualCamera::Live picks, updates it and writes its pose, or a
 * mix with the one shown before, to this object's transform and its Camera. output_ keeps the last
 * pose written; when the live camera changes it is copied to fromState_, so a blend has a start
 * even if the old camera is gone. ManualUpdate notices the change, advances the blend and ends
 * with Apply.
 */
#include "engine/camerarig/CameraBrain.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"

ENGINE_REGISTER_AS(engine::Component, engine::CameraBrain, "CameraBrain")

namespace engine {

void CameraBlendDefinition::Fields(FieldVisitor& v) {
    v("style", style);
    v("time", time);
}

void CameraBrain::Fields(FieldVisitor& v) {
    v("ignoreTimeScale", ignoreTimeScale);
    v("defaultBlend", defaultBlend);
}

void CameraBrain::OnEnable() {
    // A brain switched back on picks up where the camera stands now.
    output_.position = transform()->position();
    output_.rotation = transform()->rotation();
    if (Camera* cam = GetComponent<Camera>()) output_.fieldOfView = cam->fieldOfView;
}

void CameraBrain::LateUpdate() {
    ManualUpdate(ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime());
}

float CameraBrain::Eased(float t) const {
    t = math::Clamp01(t);
    if (blend_.style == CameraBlendStyle::Linear) return t;
    // Smoothstep, level at both ends: a quarter of the way through, 0.0625 * 2.5 gives about
    // 0.156.
    return t * t * (3 - 2 * t);
}

void CameraBrain::ManualUpdate(float deltaTime) {
    VirtualCamera* best = VirtualCamera::Live();
    if (best != live_.get()) {
        VirtualCamera* previous = live_.get();
        const bool cut = !previous || defaultBlend.style == CameraBlendStyle::Cut || defaultBlend.time <= 0;
        // A blend interrupted midway starts the next one from where the view is now.
        from_ = blending_ ? nullptr : previous;
        fromState_ = output_;
        // A copy, so later edits of defaultBlend leave the running blend alone.
        blend_ = defaultBlend;
        blendElapsed_ = 0;
        blending_ = !cut && best;
        live_ = best;
    }
    // The view holds its last pose; live_ is null now, so the next camera cuts in.
    if (!best) return;
    best->UpdateCameraState(deltaTime);
    if (blending_) {
        // An old camera that is disabled or gone leaves its last pose in fromState_ as a fixed
        // start.
        if (VirtualCamera* from = from_.get(); from && from->isActiveAndEnabled()) {
            from->UpdateCameraState(deltaTime);
            fromState_ = from->state();
        }
        blendElapsed_ += deltaTime;
        const float t = blend_.time > 0 ? blendElapsed_ / blend_.time : 1;
        if (t >= 1) {
            blending_ = false;
            from_ = nullptr;
            output_ = best->state();
        } else {
            output_ = CameraState::Lerp(fromState_, best->state(), Eased(t));
        }
    } else {
        output_ = best->state();
    }
    Apply();
}

void CameraBrain::Apply() {
    transform()->SetPositionAndRotation(output_.position, output_.FinalRotation());
    if (Camera* cam = GetComponent<Camera>()) cam->fieldOfView = output_.fieldOfView;
}

}  // namespace engine
