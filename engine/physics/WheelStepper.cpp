#include "engine/physics/WheelStepper.h"

#include <algorithm>
#include <chrono>

#include "engine/physics/BodyMotion.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/World.h"

namespace engine::detail {

namespace {

constexpr int kMaxSubsteps = 32;

// The wheel sub-steps a vehicle asks for at its speed at the start of the step.
int SubstepsOf(const Rigidbody* rb) {
    if (!rb || !rb->body || !rb->body->rigid) return 1;
    const VehicleSubsteps& s = rb->vehicleSubsteps();
    float speed = FromBt(rb->body->rigid->getLinearVelocity()).length();
    return std::clamp(speed < s.speedThreshold ? s.stepsBelowThreshold : s.stepsAboveThreshold, 1,
                      kMaxSubsteps);
}

// The body a wheel pushes, if any.
btRigidBody* PushedBy(const WheelCollider& wc) {
    const Rigidbody* rb = wc.owner();
    return rb && rb->body ? rb->body->rigid : nullptr;
}

}  // namespace

void WheelStepper::Add(WheelCollider* wc) {
    if (std::find(wheels_.begin(), wheels_.end(), wc) == wheels_.end()) wheels_.push_back(wc);
    listChanged_ = true;
}

void WheelStepper::Remove(WheelCollider* wc) {
    wheels_.erase(std::remove(wheels_.begin(), wheels_.end(), wc), wheels_.end());
    listChanged_ = true;
}

void WheelStepper::Clear() {
    wheels_.clear();
    vehicles_.clear();
    listChanged_ = true;
}

void WheelStepper::Prepare(const World& w) {
    // Every wheel finds its body first, so each counts the wheels that share it as they all stand now.
    if (listChanged_ || w.bodiesVersion() != bodiesSeen_)
        for (WheelCollider* wc : wheels_) wc->FindOwner();
    auto& counts = wheelsPerOwner_;
    counts.clear();
    auto countOf = [&](const Rigidbody* owner) -> int& {
        auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == owner; });
        return it != counts.end() ? it->second : counts.emplace_back(owner, 0).second;
    };
    for (WheelCollider* wc : wheels_) ++countOf(wc->owner());
    for (WheelCollider* wc : wheels_) wc->Prepare(countOf(wc->owner()));
    listChanged_ = false;
    bodiesSeen_ = w.bodiesVersion();
}

void WheelStepper::MarkVehicles(const World& w) {
    for (PhysicsBody* b : w.motion.rigidBodies()) b->wheeled = false;
    vehicles_.clear();
    for (WheelCollider* wc : wheels_) {
        Rigidbody* rb = wc->owner();
        PhysicsBody* b = rb ? rb->body : nullptr;
        if (!b || !b->rigid || b->wheeled || !b->simulated()) continue;
        b->wheeled = true;
        b->wheelSteps = SubstepsOf(rb);
        vehicles_.push_back(b);
    }
}

// In a sub-step the body's own pushes come first, then every wheel works out its push against the same
// velocities, then all of those apply; so the next sub-step slips and damps against the result, and no
// wheel goes first.
void WheelStepper::Simulate(float dt) {
    auto start = std::chrono::steady_clock::now();
    int most = 0;
    for (PhysicsBody* b : vehicles_) most = std::max(most, b->wheelSteps);
    for (WheelCollider* wc : wheels_) wc->Sense();
    steps_.clear();
    for (const WheelCollider* wc : wheels_) {
        PhysicsBody* b = wc->owner() ? wc->owner()->body : nullptr;
        steps_.push_back(b && b->wheeled ? b->wheelSteps : 1);
    }
    const size_t wheels = wheels_.size();
    for (int k = 0; k < most; ++k) {
        for (PhysicsBody* b : vehicles_)
            if (k < b->wheelSteps && BodyMotion::Pushed(*b))
                BodyMotion::Push(*b, dt / static_cast<float>(b->wheelSteps));
        for (size_t i = 0; i < wheels; ++i)
            if (k < steps_[i]) wheels_[i]->Simulate(dt / static_cast<float>(steps_[i]));
        // A body's wheels (next to each other in the list, as a vehicle adds them) push it as one.
        for (size_t i = 0; i < wheels;) {
            if (k >= steps_[i]) {
                ++i;
                continue;
            }
            btRigidBody* rigid = PushedBy(*wheels_[i]);
            btVector3 impulse(0, 0, 0), turn(0, 0, 0);
            for (; i < wheels && k < steps_[i] && PushedBy(*wheels_[i]) == rigid; ++i)
                wheels_[i]->Push(impulse, turn);
            if (rigid && rigid->getInvMass() != 0 && !impulse.isZero()) {
                rigid->applyCentralImpulse(impulse);
                rigid->applyTorqueImpulse(turn);
            }
        }
    }
    // Gravity reached these bodies in their sub-steps.
    for (PhysicsBody* b : vehicles_) b->rigid->setGravity(btVector3(0, 0, 0));
    seconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace engine::detail
