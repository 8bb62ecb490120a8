// The chase camera's frame step, the values the controlled car feeds it, and the shake rule.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "race_view/camera/RaceCamera_Config.h"
#include "race_view/camera/RaceCamera_Manager.h"
#include "race_view/camera/RaceCamera_References.h"

namespace {
constexpr int kCarLayers[] = {7, 8, 10};
constexpr int kWallLayer = 14;

float MoveTowards(float current, float target, float maxDelta) {
    return engine::math::MoveTowards(current, target, maxDelta);
}
}  // namespace

void RaceCamera_Manager::StartShake(float intensity, float time) {
    // A shake of nothing would only hold the chase noise still.
    if (intensity <= 0 || time <= 0) return;
    // The comparison uses the running shake's full intensity, not its present level. During a wall
    // shake of 75 a car bump of 50 is ignored, while an equal or stronger shake replaces it and
    // restarts the timer.
    if (shakeTimer > 0 && shakeIntensity > intensity) return;
    shakeIntensity = intensity;
    shakeTimer = shakeTimerTotal = time;
}

void RaceCamera_Manager::Shake_Step() {
    if (shakeTimer <= 0) return;
    shakeTimer -= engine::Time::deltaTime();
    if (shakeTimer <= 0) shakeTimer = shakeTimerTotal = shakeIntensity = 0;
}

void RaceCamera_Manager::OnCarCollision(const engine::Collision& collision, float force, const std::string& side) {
    // A collision without an object gets -1, which matches neither the car layers nor the wall, so
    // nothing happens.
    const int layer = collision.gameObject ? collision.gameObject->layer() : -1;
    if (std::find(std::begin(kCarLayers), std::end(kCarLayers), layer) != std::end(kCarLayers)) {
        StartShake(50, 0.1f);
    } else if (layer == kWallLayer && side == "Ahead" && force > 10) {
        // Counts down from its full length; VirtualCamera_Step turns it back into elapsed time to
        // read the zoom curves.
        crashZoom = crashZoomDuration;
        const RaceCamera_Config& cfg = RaceCamera_Config::Current();
        StartShake(cfg.wallCrash_CameraShake_Force, cfg.wallCrash_CameraShake_Time);
    }
}

void RaceCamera_Manager::OnGearShift(int oldGear, int newGear) {
    // Only upshifts count: 1 to 2 starts the 0.3 second zoom, 3 to 2 does not.
    if (newGear > oldGear && (newGear == 2 || newGear == 4 || newGear == 6)) gearShiftZoom = 0.3f;
}

void RaceCamera_Manager::OnNitroActivate(bool on) {
    nitro = on;
    // Switching off leaves the bonus alone: it drains by 6 a second in VirtualCamera_Step, so 20
    // lasts about 3.3 seconds.
    if (on) bonusFov = 20;
}

void RaceCamera_Manager::OnHeavyNitro(bool on) {
    heavyNitro = on;
    if (on) bonusFov = 35;
}

// Computes one frame of the chase view: tilt, follow offset, noise and zoom. Each part of the rig
// is tested on its own, so a camera lacking one still gets the others, and the zoom timers run
// down even without a race camera.
void RaceCamera_Manager::VirtualCamera_Step() {
    const RaceCamera_Config& cfg = RaceCamera_Config::Current();
    const float dt = engine::Time::deltaTime();
    const bool shaking = shakeTimer > 0 && shakeTimerTotal > 0;
    // Rises from 0 at the start of the shake to its full intensity at its end.
    const float shakeFrequency =
        shaking ? shakeIntensity * (1 - engine::math::Clamp01(shakeTimer / shakeTimerTotal)) : 1.0f;

    RaceCamera_References* rig = Rig();
    VirtualCameraReferences* race = RaceCamera_References::As(raceVirtualCamera);
    engine::VirtualCamera* raceCam = race ? race->virtualCamera.get() : nullptr;
    if (raceCam) raceCam->lens.dutch = forceDriftAngle != 0 ? inputSteering * -5 : 0;

    if (gearShiftZoom > 0) gearShiftZoom = std::max(0.0f, gearShiftZoom - dt);
    if (crashZoom > 0) crashZoom = std::max(0.0f, crashZoom - dt);

    if (engine::FollowOffsetBody* body = race ? race->Return_FollowOffset() : nullptr) {
        engine::Vector3 target{forceDriftAngle != 0 ? inputSteering / 1.5f : 0, cfg.followOffsetY,
                               cfg.followOffsetZ};
        float targetSpeed = 0.6f;
        if (inputBrake > 0) {
            target.y = cfg.followOffsetY_Brake;
            target.z = cfg.followOffsetZ_Brake;
            targetSpeed = 1.5f;
        }
        // The speed itself changes by at most 1 per second, so going from 0.6 to the braking value
        // of 1.5 takes 0.9 seconds.
        offsetSpeed = MoveTowards(offsetSpeed, targetSpeed, dt);
        if (gearShiftZoom > 0) {
            offsetSpeed += 0.15f;
            target.z -= 0.3f;
            target.y -= 0.07f;
        }
        if (crashZoom > 0) {
            // The cap of 2 is skipped during a crash zoom so that the offset keeps up with the
            // curves; the first frame after it brings the speed back down to 2.
            offsetSpeed += 10;
            // With a duration of 1 and 0.75 left, the curves are read at 0.25.
            const float elapsed = crashZoomDuration - crashZoom;
            target.y += cfg.crashZoomCurveY.Evaluate(elapsed);
            target.z += cfg.crashZoomCurveZ.Evaluate(elapsed);
        } else if (offsetSpeed > 2) {
            offsetSpeed = 2;
        }
        const engine::Vector3 delta = target - body->followOffset;
        const float gap = glm::length(delta), step = dt * offsetSpeed;
        // Moves straight towards the target by at most one step. The first case also covers a gap
        // of 0, which would otherwise be divided by.
        body->followOffset = gap <= step ? target : body->followOffset + delta * (step / gap);
    }

    if (engine::CameraNoise* noise = race ? race->Return_Noise() : nullptr) {
        if (nitro || heavyNitro || onUnleveledTerrain) {
            noise->amplitudeGain = cfg.heavyShake_AmplitudeGain;
            noise->frequencyGain = cfg.heavyShake_FrequencyGain;
        } else {
            // With the default settings a speed of 200 gives t = 0.5, so amplitude 0.075 and
            // frequency 27.5.
            const float span = cfg.softShake_LerpSpeed_B - cfg.softShake_LerpSpeed_A;
            // Equal speeds make a step: full noise from that speed on.
            const float t = span != 0 ? engine::math::Clamp01((currentSpeed - cfg.softShake_LerpSpeed_A) / span)
                                      : (currentSpeed >= cfg.softShake_LerpSpeed_A ? 1.0f : 0.0f);
            noise->amplitudeGain = engine::math::Lerp(cfg.softShake_AmplitudeGain_A, cfg.softShake_AmplitudeGain_B, t);
            noise->frequencyGain = engine::math::Lerp(cfg.softShake_FrequencyGain_A, cfg.softShake_FrequencyGain_B, t);
        }
        // Comes last because a shake overrides both the rough-state and the speed noise. A shake
        // of 50 with half its time left gives a frequency of 25.
        if (shaking) {
            noise->amplitudeGain = 1;
            noise->frequencyGain = shakeFrequency;
        }
    }

    if (engine::FollowZoom* zoom = race ? race->followZoom.get() : nullptr) {
        if (bonusFov > 0) bonusFov = std::max(0.0f, bonusFov - 6 * dt);
        // While a bonus lasts, both limits aim at the same value, which pins the view at 45 plus
        // the bonus; afterwards the range opens to 40..45 again.
        const float minTarget = bonusFov > 0 ? 45 + bonusFov : 40;
        const float maxTarget = 45 + bonusFov;
        // Covers a share of the remaining distance each frame; the clamp keeps a frame longer than
        // 0.2 seconds from overshooting.
        const float k = engine::math::Clamp01(5 * dt);
        zoom->minFOV += (minTarget - zoom->minFOV) * k;
        zoom->maxFOV += (maxTarget - zoom->maxFOV) * k;
    }

    // The destroy camera gets the same shake, which is how the one started by OnCarDestroy stays
    // visible after the race camera is disabled.
    VirtualCameraReferences* destroy = rig ? RaceCamera_References::As(rig->destroyVirtualCamera) : nullptr;
    if (engine::CameraNoise* noise = destroy ? destroy->Return_Noise() : nullptr) {
        noise->amplitudeGain = 1;
        noise->frequencyGain = shakeFrequency;
    }
}
