/*
 * Watches a car each step and puts it back on the track when it is destroyed, stuck, turned round
 * or driving backwards. Step runs the timers and checks, and RestartCar does the work: it picks a
 * waypoint, places the car there, resets its state and starts a protection period. While spawning
 * is set, the driving checks are off and the car stays on the disabled collider layer. Waypoints
 * come from the container fetched by Get_TrackWaypoints.
 */
#include "race/gameplay/CarSection_Respawn.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "race/gameplay/RaceGameplayCar_Controller.h"
#include "race/gameplay/RaceGameplayCar_Lookup.h"
#include "race/gameplay/RaceGameplay_Config.h"
#include "race/gameplay/RaceGameplay_RuntimeData.h"
#include "race/gameplay_track/RCC_WaypointContainer.h"
#include "race/general/RaceInputFeedbackData.h"

namespace {
constexpr float kProtection = 3;
constexpr float kStuckSpeed = 30;
constexpr float kStuckNowSpeed = 10;
constexpr float kStuckTime = 3;
constexpr float kBackwardsTime = 0.5f;
constexpr float kWrongWayAngle = 100;
constexpr int kGroundLayer = 6;
}  // namespace

void CarSection_Respawn::Initialize(bool _tutorial, bool _isPlayer) {
    isTutorial = _tutorial;
    isPlayer = _isPlayer;
    deathDelay = DEATH_DURATION;
    Get_TrackWaypoints(0);
}

void CarSection_Respawn::Get_TrackWaypoints(int trackIndex) {
    trackWaypointContainer = race_lookup::Return_Waypoints(trackIndex);
}

int CarSection_Respawn::Return_WaypointCount() const {
    return trackWaypointContainer ? static_cast<int>(trackWaypointContainer->waypoints.size()) : 0;
}

engine::Transform* CarSection_Respawn::Return_WaypointTransform(int index) const {
    // Rejects indices outside the list and copes with a missing container, whose count is 0, so
    // callers need only test for null.
    if (index < 0 || index >= Return_WaypointCount()) return nullptr;
    RCC_Waypoint* w = trackWaypointContainer->waypoints[index].get();
    return w ? w->transform() : nullptr;
}

void CarSection_Respawn::Step() {
    RaceGameplayCar_Controller* car = gameplayCar;
    if (!car) return;
    if (RaceGameplay_RuntimeData::instance && RaceGameplay_RuntimeData::instance->countDownTimer > 0) return;
    const float dt = engine::Time::deltaTime();
    const bool dead = car->carSectionHealth.Return_CarDead();
    // The start delay suspends the checks for a living car only; a destroyed one goes straight on
    // to its respawn countdown.
    if (initialDelay > 0 && !dead) {
        initialDelay = std::max(0.0f, initialDelay - dt);
        return;
    }
    if (spawningTimer > 0) {
        spawningTimer -= dt;
        spawning = true;
        if (spawningTimer <= 0) {
            spawningTimer = 0;
            spawning = false;
            // Ends the protection begun by RestartCar. The checks further down run again in this
            // same frame.
            car->Set_ColliderLayer(CarGameplay_Controller::LAYER_COLLIDER_CAR_ENABLED);
        }
        if (blockControlTimer < timeBlockingControl) blockControlTimer += dt;
    }
    if (dead) {
        // With deathRespawnActive off the countdown stands still and the car stays destroyed.
        if (deathDelay > 0 && deathRespawnActive) {
            deathDelay -= dt;
            if (deathDelay <= 0) {
                deathDelay = DEATH_DURATION;
                RestartCar(RESTART_BOOST_FORCE_HPREVIVE, RestartCause::Destroyed);
            }
        }
        return;
    }
    if (isPlayer && RaceInputFeedbackData::automaticBrake) {
        engine::Rigidbody* rb = car->rigid.get();
        if (rb && !rb->isKinematic() && car->currentSpeed < kStuckSpeed && !spawning) {
            inWaypointTimer += dt;
            // Below 30 the car has 3 s to pick up speed, but below 10 it restarts at once. Only
            // the spawning flag gives a freshly placed car time to accelerate.
            if (inWaypointTimer > kStuckTime || car->currentSpeed < kStuckNowSpeed) {
                RestartCar(RESTART_BOOST_FORCE_WEAK, RestartCause::Stuck);
                return;
            }
        } else {
            inWaypointTimer = 0;
        }
    }
    if (goingBackwards && !spawning) {
        goingBackwardsTimer += dt;
        if (goingBackwardsTimer > kBackwardsTime) {
            goingBackwardsTimer = 0;
            RestartCar(RESTART_BOOST_FORCE_WEAK, RestartCause::Backwards);
            return;
        }
    } else {
        goingBackwardsTimer = 0;
    }
    // Compares the car with the waypoint before its target. The test starts at index 1, so
    // waypoint 0 is never used.
    const int i = car->targetWaypoint - 1;
    if (i >= 1 && !spawning) {
        engine::Transform* w = Return_WaypointTransform(i);
        if (w && engine::math::Angle(w->forward(), car->transform()->forward()) > kWrongWayAngle)
            RestartCar(RESTART_BOOST_FORCE_WEAK, RestartCause::WrongWay);
    }
}

const char* CarSection_Respawn::Return_CauseName(RestartCause cause) {
    // Indexed by the enumerator's value without a range check, so a new cause needs its name at
    // the matching position.
    static const char* const names[kRestartCauses] = {"destroyed", "stuck", "backwards", "wrong way",
                                                      "off road"};
    return names[static_cast<int>(cause)];
}

void CarSection_Respawn::RestartCar(float _force, RestartCause _cause) {
    RaceGameplayCar_Controller* car = gameplayCar;
    if (!car) return;
    lastRestartCause = _cause;
    ++restartCounts[static_cast<size_t>(_cause)];
    if (isTutorial && isPlayer) _force *= 2;
    inWaypointTimer = 0;
    spawning = true;
    goingBackwards = false;
    // Worked out before OnRespawnCar is called, and the same index then places the car, so the two
    // agree.
    const int t = Calculate_NewTargetWaypoint();
    car->OnRespawnCar(t);
    Set_NewCarPosition(Return_WaypointTransform(t));
    Reset_CarStats(_force);
    spawningTimer = kProtection;
    blockControlTimer = 0;
    onRespawnAction.Invoke();
}

int CarSection_Respawn::Calculate_NewTargetWaypoint() const {
    const RaceGameplayCar_Controller* car = gameplayCar;
    // A player in the tutorial moves one waypoint past the target; other cars go back two.
    const int offset = isTutorial && isPlayer ? 1 : -2;
    const bool nearFinish =
        car->currentLap == car->totalLaps && car->targetWaypoint < car->finishRaceWaypoint;
    // On the last lap, a car still short of the finish is held at least four waypoints before it:
    // with target 50 and finish 51, 48 is cut to 47. The outer max turns negative results into 0,
    // as for target 1 or an empty list.
    const int limit = nearFinish ? car->finishRaceWaypoint - 4 : Return_WaypointCount() - 1;
    return std::max(0, std::min(car->targetWaypoint + offset, limit));
}

void CarSection_Respawn::Set_NewCarPosition(engine::Transform* newPos) {
    RaceGameplayCar_Controller* car = gameplayCar;
    if (!car || !newPos) return;
    const RaceGameplay_Config* config = RaceGameplay_Config::instance.get();
    // The layer number has to become a bit for the ray's mask: 1 << 6 is 64.
    const int mask = config ? config->groundLayerMask : (1 << kGroundLayer);
    engine::RaycastHit hit;
    // The ray starts 3 above the waypoint and runs 10 down, so it finds ground from 3 above to 7
    // below. On a miss the car keeps its place, though the rest of the restart still happens.
    if (!engine::Physics::Raycast(newPos->position() + engine::math::Up() * 3.0f, -engine::math::Up(), hit,
                                  10, mask))
        return;
    car->transform()->SetPositionAndRotation(hit.point, newPos->rotation());
}

void CarSection_Respawn::Reset_CarStats(float _force) {
    RaceGameplayCar_Controller* car = gameplayCar;
    if (engine::Rigidbody* rb = car->rigid.get()) {
        // Cleared before the boost below, which would otherwise be wiped out or added to the old
        // motion.
        rb->SetVelocity({0, 0, 0});
        rb->SetAngularVelocity({0, 0, 0});
    }
    car->Apply_Force_Value(_force);
    car->carSectionDraft.ActivateDraft(false);
    car->carSectionEngine.KillEngine();
    car->carSectionEngine.StartEngine();
    car->carSectionEngine.Set_CutGas(false);
    car->carSectionGear.GearShiftTo(1);
    // Only a destroyed car is refilled; one restarted for another cause keeps its damage.
    if (car->carSectionHealth.Return_CarDead())
        car->carSectionHealth.Set_Health(car->carSectionHealth.Return_MaxHealth());
    car->EndTorque();
    // Step switches the layer back when spawningTimer runs out, so RestartCar must set that timer.
    car->Set_ColliderLayer(CarGameplay_Controller::LAYER_COLLIDER_CAR_DISABLED);
    car->canControl = true;
}
