/*
 * Runs a particle system that follows a target transform. Entry stores the target and its
 * rigidbody and starts the ramp; each player step then moves the emitter, sets the rate and, if
 * there is a rigidbody, tilts the rain. `isActive` decides whether a state call starts, stops or
 * merely re-aims the rain.
 */
#include "race_view/actions/RaceAction_Rain.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"

ENGINE_REGISTER(engine::Component, RaceAction_Rain)

namespace math = engine::math;

void RaceAction_Rain::PlayerState(bool state, engine::Transform* newTarget) {
    engine::ParticleSystem* rain = rainParticle.get();
    // Entry while inactive starts the rain and leaving while active stops it. The two remaining
    // cases, a repeated entry or a repeated leave, fall through to the re-aiming at the end.
    if (state && !isActive) {
        target = engine::Handle<engine::Transform>(newTarget);
        isActive = true;
        targetRb = engine::Handle<engine::Rigidbody>(newTarget ? newTarget->GetComponent<engine::Rigidbody>() : nullptr);
        // The ramp's lower end; the steps interpolate from this value to `maxEmissionRate`.
        currentEmissionRate = minEmissionRate;
        if (rain) rain->rateOverTime = minEmissionRate;
        t = 0;
        if (rain) rain->Play();
        return;
    }
    if (!state && isActive) {
        Stop();
        return;
    }
    // Entered again (or left again): the rain keeps following the given transform, upright.
    transform()->SetRotation(math::Euler({90, 0, 0}));
    // Without a rigidbody the steps skip the tilt, which would otherwise overwrite the upright
    // rotation just set.
    targetRb.reset();
    target = engine::Handle<engine::Transform>(newTarget);
}

void RaceAction_Rain::OnRaceStart() {
    RaceAction::OnRaceStart();
    // Comes after the base call, so the race begins with the rain off whatever that call did.
    Stop();
}

void RaceAction_Rain::Stop() {
    if (engine::ParticleSystem* rain = rainParticle.get()) {
        rain->Stop();
        // The race finish switches the particles to world space; going back to local makes the
        // next start follow the emitter again.
        rain->SetSimulationSpace(engine::ParticleSystemSimulationSpace::Local);
    }
    isActive = false;
}

void RaceAction_Rain::ChangeSimulationSpace(bool world) {
    if (engine::ParticleSystem* rain = rainParticle.get())
        rain->SetSimulationSpace(world ? engine::ParticleSystemSimulationSpace::World
                                       : engine::ParticleSystemSimulationSpace::Local);
}

void RaceAction_Rain::Player_Step() {
    engine::Transform* followed = target.get();
    if (!followed) return;
    // The offset is measured along the target's own axes, so it turns with the car: z forward, x
    // right, y up.
    transform()->SetPosition(followed->position() + followed->forward() * offset.z + followed->right() * offset.x +
                             followed->up() * offset.y);
    if (t < 1) t += engine::Time::deltaTime() / kRampSeconds;
    // With rates 10 and 110 and a curve value of 0.5 the rate is 10 + 100 * 0.5 = 60. The clamp
    // keeps a curve that overshoots from leaving the two bounds.
    const float rate = currentEmissionRate + (maxEmissionRate - currentEmissionRate) * math::Clamp01(lerpCurve.Evaluate(t));
    if (engine::ParticleSystem* rain = rainParticle.get()) rain->rateOverTime = rate;
    if (targetRb) Tilt();
}

// Uses the target and the rigidbody unchecked; the step calls it only after testing both.
void RaceAction_Rain::Tilt() {
    engine::Transform* followed = target.get();
    const engine::Vector3 v = targetRb->velocity();
    const engine::Vector3 look = math::EulerAngles(math::LookRotation(-followed->forward()));
    // A zero vector has no direction, so the angle counts as 0 until both this and the previous
    // velocity are non-zero.
    const bool still = glm::length(v) <= 0 || glm::length(prevTargetDir) <= 0;
    const float angle = still ? 0 : math::Angle(v, prevTargetDir);
    targetRot = math::Euler({maxTilt, look.y, -20 * angle});
    // The factor 3.6 turns m/s into km/h: at 100 km/h the weight is 0.5, halfway between upright
    // and full tilt. The clamp also keeps the weight in the 0 to 1 range that glm's quaternion
    // lerp asserts.
    const float weight = math::Clamp01(glm::length(v) * 3.6f / kFullTiltKmh);
    const engine::Quaternion upright = math::Euler({90, look.y, look.z});
    // A linear blend of two quaternions is shorter than unit length, so it is normalised before it
    // is used as a rotation.
    transform()->SetRotation(glm::normalize(glm::lerp(upright, targetRot, weight)));
    prevTargetDir = v;
}

void RaceAction_Rain::Fields(engine::FieldVisitor& v) {
    RaceAction::Fields(v);
    v("rainParticle", rainParticle);
    v("minEmissionRate", minEmissionRate);
    v("maxEmissionRate", maxEmissionRate);
    v("lerpCurve", lerpCurve);
    v("offset", offset);
    v("maxTilt", maxTilt);
}
