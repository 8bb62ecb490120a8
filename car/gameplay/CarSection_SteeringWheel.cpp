/*
 * Shapes how the car's body turns and grips by acting on its rigid body and wheels. Initialize
 * creates two marker transforms under the car, and the steering helper does nothing until both
 * exist. That helper compares the direction of the front left wheel with the smoothed direction of
 * the car's turning, then adds spin and bends the velocity to match. ApplyStiffness only arms a
 * timer; the traction helper runs it down and passes the resulting grip to the wheels, which write
 * it to their colliders in their own physics step.
 */
#include "car/gameplay/CarSection_SteeringWheel.h"

#include <algorithm>
#include <cmath>

#include "car/gameplay/CarGameplay_Controller.h"
#include "engine/core/Time.h"

using engine::Quaternion;
using engine::Vector3;

namespace {
engine::Transform* MakeMarker(engine::Transform* car, const char* name, Vector3 localPosition) {
    engine::GameObject* g = engine::GameObject::Create(name, car);
    engine::Transform* t = g->transform();
    t->SetLocalPosition(localPosition);
    t->SetLocalRotation(Quaternion(1, 0, 0, 0));
    t->SetLocalScale({0.1f, 0.1f, 3});
    return t;
}

// A quaternion and its negative are the same rotation, so b is flipped when needed to take the
// shorter way round. Blending the components shortens the result, hence the normalize.
Quaternion Nlerp(Quaternion a, Quaternion b, float t) {
    if (glm::dot(a, b) < 0) b = -b;
    Quaternion q(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t);
    return glm::normalize(q);
}
}  // namespace

void CarSection_SteeringWheel::Fields(engine::FieldVisitor& v) {
    v("steerAngle", steerAngle);
    v("antiRollFrontHorizontal", antiRollFrontHorizontal);
    v("antiRollRearHorizontal", antiRollRearHorizontal);
    v("antiRollVertical", antiRollVertical);
}

// Markers are made only where the handle is empty, so a repeated call adds no second pair.
void CarSection_SteeringWheel::Initialize() {
    engine::Transform* car = carControllerV3->transform();
    if (!steeringDirection) steeringDirection = MakeMarker(car, "Steering Direction", {1, 2, 0});
    if (!velocityDirection) velocityDirection = MakeMarker(car, "Velocity Direction", {-1, 2, 0});
}

// Measures the contact point in the collider's own space, where below is negative y. With radius
// 0.35, suspension distance 0.2 and contact 0.45 below, the result is (0.45 - 0.35) / 0.2 = 0.5.
// The check on suspensionDistance also keeps the division from hitting zero.
float CarSection_SteeringWheel::Travel(const GameplayCar_Wheel& w) {
    engine::WheelCollider* wc = w.wheelCollider.get();
    if (!w.isGrounded || !wc || wc->suspensionDistance <= 0) return 1;
    float y = wc->transform()->InverseTransformPoint(w.wheelHit.point).y;
    return std::clamp((-y - wc->radius) / wc->suspensionDistance, -1.0f, 1.0f);
}

void CarSection_SteeringWheel::AntiRollBars_FixedStep() {
    CarGameplay_Controller& car = *carControllerV3;
    engine::Rigidbody* rb = car.rigid.get();
    if (!rb) return;
    // Every wheel sits on two bars: its travel and mount pose are worked out once for both (pushing the
    // body changes neither before the physics steps). A wheel missing or without its collider is on no bar.
    struct Mount {
        const GameplayCar_Wheel* wheel = nullptr;
        bool measured = false, posed = false;
        float travel = 0;
        Vector3 up, position;  // read only once posed
    };
    Mount mounts[4];  // front left, front right, rear left, rear right
    // This order must match the indices used in the bars below.
    const engine::Handle<GameplayCar_Wheel>* slots[4] = {
        &car.FrontLeftWheelCollider, &car.FrontRightWheelCollider, &car.RearLeftWheelCollider,
        &car.RearRightWheelCollider};
    for (int i = 0; i < 4; ++i)
        if (const GameplayCar_Wheel* w = slots[i]->get(); w && w->wheelCollider) mounts[i].wheel = w;
    struct Bar {
        int a, b;
        float k;
    };
    // One bar across the front, one across the rear, then one along each side. The side bars share
    // one stiffness, and at 0 they push with no force.
    const Bar bars[] = {
        {0, 1, antiRollFrontHorizontal},
        {2, 3, antiRollRearHorizontal},
        {0, 2, antiRollVertical},
        {1, 3, antiRollVertical},
    };
    auto measure = [](Mount& m) {
        if (!m.measured) {
            m.travel = Travel(*m.wheel);
            m.measured = true;
        }
        return m.travel;
    };
    auto push = [&](Mount& m, float force) {
        // A wheel in the air gets no push, but its partner still does: the airborne wheel's travel
        // of 1 enters the difference.
        if (!m.wheel->isGrounded) return;
        if (!m.posed) {
            engine::Transform* t = m.wheel->wheelCollider->transform();
            m.up = t->up();
            m.position = t->position();
            m.posed = true;
        }
        rb->AddForceAtPosition(force * m.up, m.position);
    };
    for (const Bar& bar : bars) {
        Mount& a = mounts[bar.a];
        Mount& b = mounts[bar.b];
        if (!a.wheel || !b.wheel) continue;
        const float ta = measure(a);
        // The wheel hanging out further is pushed down and the other up by the same amount.
        // Travels of 0.7 and 0.4 at stiffness 1000 give 300.
        float f = (ta - measure(b)) * bar.k;
        push(a, -f);
        push(b, f);
    }
}

void CarSection_SteeringWheel::SteeringHelper_FixedStep() {
    CarGameplay_Controller& car = *carControllerV3;
    engine::Rigidbody* rb = car.rigid.get();
    GameplayCar_Wheel* frontLeft = car.FrontLeftWheelCollider.get();
    if (!car.isGrounded || !rb || !frontLeft || !frontLeft->wheelCollider || !velocityDirection ||
        !steeringDirection)
        return;
    // A zero normal means the wheel holds no ground contact sample, so a single such wheel stops
    // the helper for this step.
    for (auto& h : car.allWheelColliders)
        if (GameplayCar_Wheel* w = h.get(); !w || w->wheelHit.normal == Vector3(0)) return;
    engine::Transform* t = car.transform();
    float forward = t->InverseTransformDirection(rb->velocity()).z;
    // The yaw rate in degrees per second. The clamped forward speed fades it out below 1 m/s and
    // flips its sign in reverse. At 0.5 rad/s and 20 m/s it is about 28.6, which puts the marker's
    // target near 9.5 degrees.
    velocityAngle = rb->angularVelocity().y * std::clamp(forward, -1.0f, 1.0f) * 57.29578f;
    Quaternion target =
        engine::math::AngleAxis(std::clamp(velocityAngle / 3, -45.0f, 45.0f), engine::math::Up());
    // With a step of 0.02 s the marker covers 0.4 of the remaining way; the cap at 1 stops long
    // steps from overshooting.
    float fraction = std::min(1.0f, engine::Time::fixedDeltaTime() * 20);
    velocityDirection->SetLocalRotation(Nlerp(velocityDirection->localRotation(), target, fraction));
    steeringDirection->SetLocalRotation(
        engine::math::AngleAxis(frontLeft->wheelCollider->steerAngle, engine::math::Up()));

    Quaternion qs = steeringDirection->localRotation(), qv = velocityDirection->localRotation();
    float dot = std::fabs(glm::dot(qs, qv));
    // The unsigned angle between the markers. Nearly equal rotations count as 0, and the min keeps
    // rounding from taking acos out of its domain.
    float a = dot > 0.999999f ? 0.0f : 2 * std::acos(std::min(dot, 1.0f)) * engine::math::kRad2Deg;
    // Both markers turn about the up axis only, so the larger y component belongs to the one
    // turned further right. Steering at 20 and velocity at 5 give +15; swapped, they give -15.
    if (!(qs.y > qv.y)) a = -a;
    rb->AddRelativeTorque(engine::math::Up() * a * (std::clamp(forward, -10.0f, 10.0f) / 1000) *
                              car.steerHelperAngularVelStrength,
                          engine::ForceMode::VelocityChange);

    float yaw = engine::math::EulerYaw(t->rotation());
    // Skips large jumps in yaw, such as the angle wrapping around, which would otherwise swing the
    // velocity by a false turn.
    if (std::fabs(oldRotation - yaw) < 10) {
        // The velocity follows only part of the body's turn: a yaw change of 2 degrees turns it by
        // 0.8 or 1.6, depending on the handling mode.
        Quaternion turn =
            engine::math::AngleAxis((yaw - oldRotation) * Return_Handling(), engine::math::Up());
        rb->SetVelocity(turn * rb->velocity());
    }
    oldRotation = yaw;
}

void CarSection_SteeringWheel::TractionHelper_FixedStep() {
    CarGameplay_Controller& car = *carControllerV3;
    if (!car.isGrounded || crashStiffnessTimer <= 0) return;
    crashStiffnessTimer -= engine::Time::fixedDeltaTime();
    float share =
        crashStiffnessDur > 0 ? std::clamp(crashStiffnessTimer / crashStiffnessDur, 0.0f, 1.0f) : 0.0f;
    // Grip moves linearly from the crash strength back to 1.2. With strength 0.5 and half the time
    // left it is 0.85, and the step that ends the timer sets exactly 1.2.
    float s = (crashStiffnessStrength - 1.2f) * share + 1.2f;
    for (auto* h : {&car.FrontLeftWheelCollider, &car.FrontRightWheelCollider, &car.RearLeftWheelCollider,
                    &car.RearRightWheelCollider})
        if (GameplayCar_Wheel* w = h->get()) w->Set_TractionHelpedSidewaysStiffness(s);
}

void CarSection_SteeringWheel::AngularDragHelper_FixedStep() {
    CarGameplay_Controller& car = *carControllerV3;
    if (engine::Rigidbody* rb = car.rigid.get())
        rb->SetAngularDrag(std::clamp(car.currentSpeed * car.angularDragHelperStrength / 1000, 0.0f, 1.0f) *
                           10);
}

// A new call replaces a fade in progress. The time runs down only in steps where the car is
// grounded.
void CarSection_SteeringWheel::ApplyStiffness(float _dur, float _strength) {
    crashStiffnessTimer = _dur;
    crashStiffnessDur = _dur;
    crashStiffnessStrength = _strength;
}

float CarSection_SteeringWheel::Return_Handling() const {
    return carControllerV3->Return_HandlingMode() ? 0.8f : 0.4f;
}
