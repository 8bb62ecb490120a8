/*
 * Runs a track prop through its cycle of rest, hit and reset. Awake stores the authored pose; a
 * moving car entering the trigger raises the hit event, wakes the body and throws it; the static
 * race event puts the prop back one frame later. A routine counter ties these together, since
 * raising it cancels a reset that is still waiting.
 */
#include "race/race/GameplayColProp_Controller.h"

#include <cmath>
#include <functional>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

ENGINE_REGISTER(engine::Component, GameplayColProp_Controller)

namespace {
// A vector too short to have a direction becomes zero, which avoids dividing by nearly nothing.
engine::Vector3 Normalised(const engine::Vector3& v) {
    const float length = glm::length(v);
    return length > 0.00001f ? v / length : engine::Vector3(0, 0, 0);
}
}  // namespace

void GameplayColProp_Controller::Fields(engine::FieldVisitor& v) {
    v("rb", rb);
    v("col", col);
    v("maxForce", maxForce);
    v("torqueForce", torqueForce);
    v("fallForce", fallForce);
}

void GameplayColProp_Controller::Awake() {
    propPosition = transform()->position();
    propRotation = transform()->eulerAngles();
    // Each prop draws its own random numbers from where it stands, so a race replays the same way.
    const auto h = std::hash<float>()(propPosition.x) ^ (std::hash<float>()(propPosition.z) << 1);
    random_.seed(static_cast<uint32_t>(h));
    if (rb) rb->Sleep();
    ResetProp();
}

void GameplayColProp_Controller::OnEnable() {
    onInitializeRaceAction.Add(this, &GameplayColProp_Controller::ResetProp);
}

// The race event is static and shared by all props, so a prop must take its handler off before it
// goes.
void GameplayColProp_Controller::OnDisable() {
    onInitializeRaceAction.Remove(this, &GameplayColProp_Controller::ResetProp);
    StopRoutines();
}

void GameplayColProp_Controller::OnDestroy() {
    onInitializeRaceAction.Remove(this, &GameplayColProp_Controller::ResetProp);
    StopRoutines();
}

// The order matters: StopRoutines raises the counter before ResetProps copies it, otherwise the
// new reset would cancel itself. The reset event does not wait for the move, which comes a frame
// later.
void GameplayColProp_Controller::ResetProp() {
    StopRoutines();
    ResetProps();
    if (onResetAction.HasHandlers()) onResetAction();
}

engine::Task<void> GameplayColProp_Controller::ResetProps() {
    engine::Handle<GameplayColProp_Controller> self(this);
    const uint64_t routine = routine_;
    co_await engine::NextFrame();
    // During the wait the prop may have been destroyed, so self is tested before routine_ is read.
    // If the reset started at 5 and a hit raised the counter to 6, the reset is dropped.
    if (!self || routine_ != routine) co_return;
    transform()->SetPosition(propPosition);
    transform()->SetEulerAngles(propRotation);
    if (rb) {
        rb->SetUseGravity(false);
        rb->SetVelocity({0, 0, 0});
        rb->SetAngularVelocity({0, 0, 0});
        rb->SetInterpolation(engine::RigidbodyInterpolation::None);
        rb->SetCollisionDetectionMode(engine::CollisionDetectionMode::Discrete);
    }
    gameObject()->SetLayer(kRestLayer);
    if (col) col->isTrigger = true;
}

// Accepts colliders on the car layer only, taking the attached body or else one on a parent. A
// standing car gives null, so it cannot knock the prop.
engine::Rigidbody* GameplayColProp_Controller::Return_MovingCar(engine::Collider& other) {
    if (!other.gameObject() || other.gameObject()->layer() != CAR_COLLIDER_LAYER_MASK_INDEX) return nullptr;
    engine::Rigidbody* car = other.attachedRigidbody();
    if (!car) car = other.gameObject()->GetComponentInParent<engine::Rigidbody>();
    if (!car || glm::length(car->velocity()) <= std::numeric_limits<float>::min()) return nullptr;
    return car;
}

void GameplayColProp_Controller::Wake(engine::Rigidbody& body) {
    // A knocked prop flies fast and close to cars: smoothed and swept so that it does not pass through them.
    body.WakeUp();
    body.SetUseGravity(true);
    body.SetInterpolation(engine::RigidbodyInterpolation::Interpolate);
    body.SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
}

void GameplayColProp_Controller::OnTriggerEnter(engine::Collider& other) {
    engine::Rigidbody* car = Return_MovingCar(other);
    if (!car) return;
    // Raised before the body test, so a prop without a body still reports the hit.
    if (onHitAction.HasHandlers()) onHitAction();
    if (!rb) return;
    Wake(*rb);
    ApplyForce(*car);
}

float GameplayColProp_Controller::Random(float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(random_);
}

void GameplayColProp_Controller::ApplyForce(engine::Rigidbody& rigid) {
    if (!rb) return;
    dir = transform()->position() - rigid.transform()->position();
    const engine::Vector3 v = rigid.velocity();
    float c = 0;
    // The angle is undefined when either vector is almost zero; c then stays 0, as for a head-on
    // hit.
    if (glm::length(dir) * glm::length(v) >= 1e-15f) {
        c = engine::math::Angle(dir, v);
        if (c >= 100) return;  // the car is moving away from the prop
    }
    dir = Normalised(Normalised(dir) + Normalised(v));
    dir.y = 0.05f;
    // Must be read before the velocity is cleared below, as it tells whether the prop was already
    // moving.
    const float s = glm::length(rb->velocity());
    if (fallForce) dir = -transform()->up();
    rb->SetVelocity({0, 0, 0});
    rb->SetAngularVelocity({0, 0, 0});
    const float kmh = glm::length(v) * 3.6f;
    // At 125 km/h the blend is 0.5, so the default range 10 to 65 gives 37.5, and the random
    // factor makes it 30 to 67.5. Above 250 km/h the blend stays at 1.
    force = engine::math::Lerp(maxForce.x, maxForce.y, engine::math::Clamp01(kmh / 250)) * Random(0.8f, 1.8f);
    dir *= Random(0.8f, 1.2f);
    // A prop already in motion and struck more than 25 degrees off the car's course gets 70% of
    // the push.
    const float push = (c > 25 && s != 0) ? 0.7f * force : force;
    // Multiplying the impulse by the mass makes the speed gained the same for light and heavy
    // props.
    rb->AddForce(dir * push * rb->mass(), engine::ForceMode::Impulse);
    dir.y = 0.65f;
    torque = glm::cross(dir, rigid.transform()->up());
    // Cancels a waiting reset, which would otherwise put the prop back in the middle of its
    // flight.
    StopRoutines();
    rb->AddTorque(torque * torqueForce * force * 0.25f, engine::ForceMode::Impulse);
    gameObject()->SetLayer(kKnockedLayer);
    if (col) col->isTrigger = false;
}
