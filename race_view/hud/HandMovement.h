#pragma once
// A pointing hand of the tutorial panels, moving back and forth on real time.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class HandMovement : public engine::Component {
public:
    static constexpr float MOVE_SPEED = 3.5f;

    engine::Vector2 loopMovement{0, 0};
    engine::Vector2 startPosition{0, 0}, targetPosition{0, 0};
    engine::Transform* myTransform = nullptr;
    float lerp = 0;
    bool goToTarget = true;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
};
