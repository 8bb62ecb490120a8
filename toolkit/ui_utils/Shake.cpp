/*
 * StartShake and StopShake only set state; Update moves the object, by random steps while shaking
 * and then straight back to the local origin.
 */
#include "toolkit/ui_utils/Shake.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

void Shake::Fields(engine::FieldVisitor& v) {
    v("maxDistance", maxDistance);
    v("blockX", blockX);
    v("blockY", blockY);
}

void Shake::StartShake(float time, float force) {
    inShake = true;
    // A new call replaces the running shake's time and force instead of adding to them.
    currentShakeTimer = time;
    currentShakeForce = force * 1.5f;
}

void Shake::StopShake() {
    inShake = false;
    currentShakeTimer = 0;
}

void Shake::Update() {
    if (engine::Time::timeScale() == 0) return;
    float dt = engine::Time::deltaTime();
    engine::Vector3 p = transform()->localPosition();
    if (inShake) {
        if (currentShakeTimer > 0)
            currentShakeTimer -= dt;
        else
            inShake = false;
        // A uniform point inside the unit circle.
        std::uniform_real_distribution<float> u(0, 1);
        // The square root spreads points evenly over the disc's area; a plain random radius would
        // crowd them at the centre.
        float r = std::sqrt(u(random_)), a = u(random_) * 6.28318531f;
        p.x += r * std::cos(a) * currentShakeForce;
        p.y += r * std::sin(a) * currentShakeForce;
        p = {blockX ? 0 : p.x, blockY ? 0 : p.y, 0};
        // Steps add to the current position, so this clamp is what bounds the drift.
        p.x = std::clamp(p.x, -maxDistance, maxDistance);
        p.y = std::clamp(p.y, -maxDistance, maxDistance);
        transform()->SetLocalPosition(p);
        return;
    }
    if (p == engine::Vector3{0, 0, 0}) return;
    currentShakeTimer = 0;
    float d = glm::length(p);
    // Returns at one unit per second: from 0.2 away, a 0.02 s frame leaves 0.18. The snap to zero
    // prevents overshooting.
    transform()->SetLocalPosition(d <= dt ? engine::Vector3{0, 0, 0} : p - p / d * dt);
}

ENGINE_REGISTER_AS(engine::Component, Shake, "Shake")
