/*
 * Lets a car gain speed from a rival's slipstream box. Boxes the car enters are kept in
 * carColliders; once the cooldown has run and the car has spent timeToActivateDraft in a box at
 * sufficient speed, Step activates the draft against the first listed box. Step_Draft, hooked into
 * stepUpdate, then adds velocity up to a cap, holds the gain for a while after the last box is
 * left, and finally takes it back. Initialize must come before Step, since it sets the top speed
 * and bonus share used by the boost.
 */
#include "race/gameplay/CarSection_Draft.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "race/gameplay/RaceGameplayCar_Controller.h"
#include "race/gameplay/RaceGameplayCar_Lookup.h"

using engine::Vector3;

void CarSection_Draft::Fields(engine::FieldVisitor& v) {
    v("draftPivot", draftPivot);
    v("carPivot", carPivot);
    v("rigidBody", rigidBody);
    v("draftCol", draftCol);
}

void CarSection_Draft::Initialize(float _maxSpeed) {
    if (engine::BoxCollider* box = draftCol.get()) {
        box->isTrigger = true;
        box->size = draftArea;
        // Moves the box back by half its length so that it starts at the pivot and trails behind:
        // a length of 6 gives a centre of -3 and covers -6 to 0.
        box->center = {0, 0, -draftArea.z / 2};
        // The physics world reads a collider's shape when it is enabled.
        if (box->enabled()) {
            box->SetEnabled(false);
            box->SetEnabled(true);
        }
    }
    if (engine::GameObject* pivot = draftPivot.get())
        pivot->SetLayer(CAR_DRAFT_AREA_COLLIDER_LAYER_MASK_INDEX);
    maxCarSpeed = _maxSpeed;
    draftType = 0;
    maxExtraSpeedPercent = BONUS_SPEED_PERCENT;
}

void CarSection_Draft::Step(float _currentSpeed) {
    currentCarSpeed = _currentSpeed;
    if (!draftActivated) {
        // Cooldown between activations: the timer fills while no draft is active, and the frame
        // after it reaches DRAFT_RATE grants one draft, which canDraft stores until it is used.
        if (draftRateTimer < DRAFT_RATE && !canDraft) {
            draftRateTimer += engine::Time::deltaTime();
        } else if (draftRateTimer >= DRAFT_RATE) {
            draftRateTimer = 0;
            canDraft = true;
        }
        if (canDraft && _currentSpeed > SPPED_TO_ACTIVATE_DRAFT && draftCarAmount > 0) {
            draftTimer = std::min(draftTimer + engine::Time::deltaTime(), timeToActivateDraft);
            if (draftTimer >= timeToActivateDraft) {
                engine::Collider* box = carColliders.empty() ? nullptr : carColliders.front().get();
                RaceGameplayCar_Controller* leader = race_lookup::Return_GameplayCar_ByDraftCollider(box);
                // A box whose car is destroyed (or gone) gives no slipstream.
                if (!leader || leader->carSectionHealth.Return_CarDead()) {
                    // The draft timer stays full while other boxes remain listed, so the next box
                    // is tried on the following frame.
                    Remove_Draft(box);
                    return;
                }
                canDraft = false;
                // Must be set before ActivateDraft, which derives the boost cap from it.
                enemyMaxCarSpeed = leader->statMaxSpeed;
                ActivateDraft(true);
            }
        }
    }
    // Drives Step_Draft and Step_OnUsingMeForDraft, both of which may remove themselves from the
    // event during this call.
    stepUpdate.Invoke();
}

void CarSection_Draft::Enter_DraftZone(engine::Collider& _collider) {
    if (_collider.gameObject()->layer() == CAR_DRAFT_AREA_COLLIDER_LAYER_MASK_INDEX) Add_Draft(&_collider);
}

void CarSection_Draft::Exit_DraftZone(engine::Collider& _collider) {
    if (_collider.gameObject()->layer() == CAR_DRAFT_AREA_COLLIDER_LAYER_MASK_INDEX) Remove_Draft(&_collider);
}

void CarSection_Draft::Add_Draft(engine::Collider* _carCollider) {
    // The car's own box must not count, or it would draft behind itself.
    if (!_carCollider || _carCollider == draftCol.get()) return;
    RaceGameplayCar_Controller* owner = race_lookup::Return_GameplayCar_ByDraftCollider(_carCollider);
    if (owner && owner->carSectionHealth.Return_CarDead()) return;
    carColliders.emplace_back(_carCollider);
    // Stops at 255, as one more would wrap the 8-bit count to 0 and read as no car.
    draftCarAmount = static_cast<uint8_t>(std::min<int>(draftCarAmount + 1, 255));
}

void CarSection_Draft::Remove_Draft(engine::Collider* _carCollider) {
    // A listed box that was destroyed reads as none: dropping "none" drops the first such entry.
    auto it =
        std::find_if(carColliders.begin(), carColliders.end(),
                     [&](const engine::Handle<engine::Collider>& h) { return h.get() == _carCollider; });
    if (it == carColliders.end()) return;
    if (draftCarAmount > 0) --draftCarAmount;
    carColliders.erase(it);
    // Leaving the last box does not end the boost at once; it clears draftActivated, and
    // Step_Draft then goes on to its hold and reduction phases.
    if (carColliders.empty()) {
        draftCarAmount = 0;
        draftTimer = 0;
        ActivateDraft(false);
    }
}

void CarSection_Draft::ActivateDraft(bool _activate) {
    draftActivated = _activate;
    if (!_activate || carColliders.empty()) {
        _timer = 0;
        return;
    }
    if (RaceGameplayCar_Controller* leader = Return_DraftingCar()) leader->carSectionDraft.UsingMeForDraft();
    draftTimer = 0;
    // An earlier slipstream may still be holding or fading. It is closed before the new state is
    // set, because StopDraft clears isDrafting and the counted boost.
    if (draftingTime > 0) StopDraft();
    isDrafting = true;
    _maxReached = false;
    prevSpeed = currentCarSpeed;
    // With a leader's top speed of 200 and a share of 0.1, the cap is 20 and _speed is 10.
    _maxBoostSpeed = std::fabs(enemyMaxCarSpeed * maxExtraSpeedPercent);
    _startSpeed = currentCarSpeed;
    _speed = enemyMaxCarSpeed * maxExtraSpeedPercent * 0.5f;
    onActivateDraft.Invoke(draftType);
    // Removing before adding keeps one registration, so the boost is not applied twice per step.
    stepUpdate.Remove(this, &CarSection_Draft::Step_Draft);
    stepUpdate.Add(this, &CarSection_Draft::Step_Draft);
}

void CarSection_Draft::StopDraft() {
    draftingTime = 0;
    speedBoosted = 0;
    reducingSpeed = false;
    isDrafting = false;
    onStopDraft.Invoke();
    stepUpdate.Remove(this, &CarSection_Draft::Step_Draft);
}

void CarSection_Draft::UsingMeForDraft() {
    // A second follower leaves one registration and does not restart the running timer.
    stepUpdate.Remove(this, &CarSection_Draft::Step_OnUsingMeForDraft);
    stepUpdate.Add(this, &CarSection_Draft::Step_OnUsingMeForDraft);
}

RaceGameplayCar_Controller* CarSection_Draft::Return_DraftingCar() const {
    if (carColliders.empty()) return nullptr;
    return race_lookup::Return_GameplayCar_ByDraftCollider(carColliders.front().get());
}

// The velocity change for one frame, along the car pivot's forward direction, or the rigid body's,
// or the world's when neither exists.
Vector3 CarSection_Draft::Return_Boost() const {
    engine::Transform* pivot = carPivot.get();
    if (!pivot && rigidBody) pivot = rigidBody->transform();
    const Vector3 forward = pivot ? pivot->forward() : engine::math::Forward();
    return forward * engine::Time::deltaTime() * _speed;
}

void CarSection_Draft::Step_Draft() {
    draftingTime += engine::Time::deltaTime();
    onUsingDraft.Invoke();
    engine::Rigidbody* rb = rigidBody.get();
    const Vector3 a = Return_Boost();
    if (draftActivated) {
        if (speedBoosted < _maxBoostSpeed) {
            // The vertical part is left out so that the boost does not alter rising or falling.
            if (rb) rb->SetVelocity(rb->velocity() + Vector3(a.x, 0, a.z));
            // For a _speed of 10 and frames of 0.02 s, the length is 0.2 and the count grows by
            // 0.72, passing a cap of 20 on the 28th frame.
            speedBoosted += glm::length(a) * 3.6f;
        } else {
            _maxReached = true;
        }
        // Speed lost since the last frame is deducted from the counted boost, so it can be gained
        // again: falling from 120 to 115 turns a count of 20 into 15.
        if (prevSpeed > currentCarSpeed) {
            _maxReached = false;
            speedBoosted = std::max(0.0f, speedBoosted - (prevSpeed - currentCarSpeed));
        }
        prevSpeed = currentCarSpeed;
        return;
    }
    // Out of the slipstream, the gain is kept until draftDuration has passed.
    if (_timer < draftDuration) {
        _timer += engine::Time::deltaTime();
        return;
    }
    if (!reducingSpeed) {
        reducingSpeed = true;
        _dv = currentCarSpeed - _startSpeed;
        // Runs once per reduction and limits what is taken back to what the car really gained.
        // Starting at 100 and now at 108, a count of 20 becomes 8; at 95 it becomes 0 and the
        // draft stops at once.
        if (_dv < speedBoosted) speedBoosted = std::max(_dv, 0.0f);
    }
    // The reduction ends when the count is used up, when the car is back at its starting speed, or
    // when it is at or above its own top speed.
    if (speedBoosted > 0 && _startSpeed < currentCarSpeed && currentCarSpeed < maxCarSpeed) {
        if (rb) rb->SetVelocity(rb->velocity() - Vector3(a.x, 0, a.z));
        speedBoosted -= glm::length(a) * 3.6f;
    } else {
        StopDraft();
    }
}

void CarSection_Draft::Step_OnUsingMeForDraft() {
    _usingMeTimer += engine::Time::deltaTime();
    onUsingMeForDraft.Invoke(_usingMeTimer);
    if (_usingMeTimer >= USING_ME_EFFECT_TIMER) {
        stepUpdate.Remove(this, &CarSection_Draft::Step_OnUsingMeForDraft);
        // Cleared so that the next follower's effect starts from zero.
        _usingMeTimer = 0;
    }
}
