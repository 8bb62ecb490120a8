#pragma once
// The slipstream of a race car: the trigger box it drags behind, and the boost a car gets while it sits in
// another car's box above 100 km/h, held for 2 s after it leaves and then bled off. It also tells the car
// being followed, and raises what the car's effects and audio show.

#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

class RaceGameplayCar_Controller;

class CarSection_Draft {
public:
    engine::Handle<engine::GameObject> draftPivot;
    engine::Handle<engine::Transform> carPivot;
    engine::Handle<engine::Rigidbody> rigidBody;
    engine::Handle<engine::BoxCollider> draftCol;
    static constexpr float timeToActivateDraft = 0;
    static inline engine::Vector3 draftArea{2.25f, 0.4f, 15};
    static constexpr float draftDuration = 2;
    static constexpr float BONUS_SPEED_PERCENT = 0.15f;
    static constexpr float SPPED_TO_ACTIVATE_DRAFT = 100;
    static constexpr int CAR_DRAFT_AREA_COLLIDER_LAYER_MASK_INDEX = 9;
    static constexpr float USING_ME_EFFECT_TIMER = 1;
    static constexpr float DRAFT_RATE = 5;
    float maxCarSpeed = 0;
    float enemyMaxCarSpeed = 0;
    std::vector<engine::Handle<engine::Collider>> carColliders;
    bool canDraft = true;
    float draftRateTimer = 0;
    float draftTimer = 0;
    bool draftActivated = false;
    uint8_t draftCarAmount = 0;
    float currentCarSpeed = 0;
    float speedBoosted = 0;
    float maxExtraSpeedPercent = 0.1f;
    float prevSpeed = 0;
    float draftingTime = 0;
    bool isDrafting = false;
    float _speed = 0;
    float _maxBoostSpeed = 0;
    float _startSpeed = 0;
    bool _maxReached = false;
    float _timer = 0;
    bool reducingSpeed = false;
    float _dv = 0;
    float _usingMeTimer = 0;
    uint8_t draftType = 0;
    engine::Event<> onStopDraft;
    engine::Event<> onUsingDraft;
    engine::Event<uint8_t> onActivateDraft;
    engine::Event<float> onUsingMeForDraft;
    engine::Event<engine::Transform*, engine::Transform*> onActivateBonusDraft;
    engine::Event<> stepUpdate;

    // The car that owns this section; set by the car.
    RaceGameplayCar_Controller* gameplayCar = nullptr;

    void Initialize(float _maxSpeed);
    void Step(float _currentSpeed);
    void Enter_DraftZone(engine::Collider& _collider);
    void Exit_DraftZone(engine::Collider& _collider);
    void Add_Draft(engine::Collider* _carCollider);
    void Remove_Draft(engine::Collider* _carCollider);
    void ActivateDraft(bool _activate);
    void StopDraft();
    void UsingMeForDraft();
    RaceGameplayCar_Controller* Return_DraftingCar() const;
    float Return_DraftTimer() const { return draftTimer; }
    float Return_DraftingTime() const { return draftingTime; }
    bool Return_IsDrafting() const { return isDrafting; }

    void Step_Draft();
    void Step_OnUsingMeForDraft();

    void Fields(engine::FieldVisitor& v);

private:
    // The box's pull this frame: forward × frame time × boost acceleration.
    engine::Vector3 Return_Boost() const;
};
