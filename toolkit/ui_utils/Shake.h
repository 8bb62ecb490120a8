#pragma once
// A positional shake of the object's local x and y, within a box, easing back to the origin afterwards.

#include <random>

#include "engine/core/Component.h"

class Shake : public engine::Component {
public:
    float maxDistance = 0.2f;
    bool blockX = false, blockY = false;
    float currentShakeTimer = 0, currentShakeForce = 0;
    bool inShake = false;

    void Fields(engine::FieldVisitor& v) override;
    void Update() override;
    void StartShake(float time, float force);
    void StopShake();

private:
    std::minstd_rand random_{12345};
};
