#pragma once
// A loose track prop: rests as a sleeping trigger until a moving car drives into it, then becomes a real
// body thrown away from the car; every race's initialisation puts it back where it was authored.
#include <cstdint>
#include <random>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Task.h"

namespace engine {
class Rigidbody;
class Collider;
}  // namespace engine

class GameplayColProp_Controller : public engine::Component {
public:
    static constexpr int CAR_COLLIDER_LAYER_MASK_INDEX = 7;
    static constexpr int kRestLayer = 13;
    static constexpr int kKnockedLayer = 15;

    engine::Handle<engine::Rigidbody> rb;
    engine::Handle<engine::Collider> col;
    engine::Vector2 maxForce{10, 65};
    float torqueForce = 2500;
    bool fallForce = false;
    engine::Vector3 propPosition{0, 0, 0};
    engine::Vector3 propRotation{0, 0, 0};
    engine::Vector3 torque{0, 0, 0};
    engine::Vector3 dir{0, 0, 0};
    float force = 0;
    static inline engine::Event<> onInitializeRaceAction;
    engine::Event<> onHitAction;
    engine::Event<> onResetAction;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void ResetProp();
    engine::Task<void> ResetProps();
    void ApplyForce(engine::Rigidbody& rigid);

protected:
    // The moving car's body behind a collider that entered, or null.
    static engine::Rigidbody* Return_MovingCar(engine::Collider& other);
    static void Wake(engine::Rigidbody& body);
    // Stops the running routines (a pending reset).
    void StopRoutines() { ++routine_; }

private:
    float Random(float lo, float hi);
    uint64_t routine_ = 0;
    std::mt19937 random_;
};
