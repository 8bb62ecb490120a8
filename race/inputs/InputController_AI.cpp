/*
 * Drives a car by filling the input record from the road ahead. For a computer car the pedals and
 * steering are worked out in FixedStep, called from the car's physics step, and the frame step
 * runs just the skills; for the player's car both happen in the frame step. BaseParameters_Step
 * plans a point on the racing line, turns the agent's wanted direction and the obstacle rays into
 * steering, and chooses the brake. Two timers watch for a car that is stuck or off the mesh and
 * have it put back. Initialize must come first, as it sets the transform and configurations the
 * steps use.
 */
#include "race/inputs/InputController_AI.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "race/gameplay/RaceGameplayCar_Controller.h"
#include "race/gameplay/RaceGameplayCar_Lookup.h"
#include "race/gameplay/RaceGameplay_Config.h"
#include "race/gameplay/RaceGameplay_RuntimeData.h"
#include "race/gameplay/RaceGameplay_SceneReferences.h"
#include "race/inputs/RaceInputs_Config.h"

using engine::Vector3;

namespace {

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

// The car is tested first because both removals go through its pointer. Inside a destructor the
// Unsuscribe call reaches this class's version, so a derived class has to remove its own handlers
// itself.
InputController_AI::~InputController_AI() {
    if (!CarAlive()) return;
    Unsuscribe();
    thisGameplayCar->onFixedUpdateAction.Remove(this, &InputController_AI::FixedStep);
}

void InputController_AI::Initialize(RaceGameplayCar_Controller* car, const std::string& gameMode, bool _ftue,
                                    const std::vector<int32_t>& tracks) {
    InputController::Initialize(car, gameMode, _ftue, tracks);
    // Without a car nothing below is set up, and none of it is needed: CarAlive stops Step, and
    // FixedStep is not hooked to anything.
    if (!car) return;
    thisGameplayCarTransform = car->transform();
    // A container assigned before this call is kept; OnTeleport replaces it later.
    if (!waypointsContainer)
        waypointsContainer = race_lookup::Return_Waypoints(car->Return_CurrentTrackIndex());
    inputsConfig = &RaceInputs_Config::Current();
    raceVariablesConfig = &RaceGameplay_Config::Current();
    // The wheel's forward offset in the car's own space. The agent is mounted there and the
    // obstacle rays start there; with no wheel the offset keeps its value, 0 at first.
    if (GameplayCar_Wheel* wheel = car->FrontLeftWheelCollider.get())
        frontOffset_ = thisGameplayCarTransform->InverseTransformPoint(wheel->transform()->position()).z;
    PickNoiseCurve();
    MakeNavigator();
    carSkillActiveA = MakeSkill(car->skillActiveA.get(), gameMode);
    carSkillActiveB = MakeSkill(car->skillActiveB.get(), gameMode);
    // This is a virtual call, so a derived driver adds its own handlers here too, during the base
    // initialisation.
    Suscribe();
    // Beside whatever else runs in the car's physics step; a second initialisation does not add it twice.
    car->onFixedUpdateAction.Remove(this, &InputController_AI::FixedStep);
    car->onFixedUpdateAction.Add(this, &InputController_AI::FixedStep);
}

void InputController_AI::PickNoiseCurve() {
    const auto& curves = inputsConfig->lerpProgressNoise;
    if (curves.empty()) return;
    // The player's car and the last car of the grid drive the plain line; the others a random one of the
    // rest.
    const engine::Transform* holder = thisGameplayCarTransform->parent();
    // Each car hangs under a holder and the holders share one container, so the last car of the
    // grid is the one whose holder is the container's last child.
    const engine::Transform* container = holder ? holder->parent() : nullptr;
    const bool lastOfGrid = container && container->childCount() > 0 &&
                            container->GetChild(container->childCount() - 1) == holder;
    if (thisGameplayCar->Return_IsPlayer() || lastOfGrid || curves.size() < 2) {
        lerpNoiseCurve = curves[0];
        return;
    }
    // Both bounds are included: with four curves this picks 1, 2 or 3. Each draw from the race's
    // generator advances it, so the order in which drivers are initialised affects which curve
    // each one gets.
    std::uniform_int_distribution<size_t> pick(1, curves.size() - 1);
    std::mt19937 outsideRace;  // a driver made outside any race draws from a fresh stream
    RaceGameplay_RuntimeData* race = RaceGameplay_RuntimeData::instance;
    lerpNoiseCurve = curves[pick(race ? race->driverRandom : outsideRace)];
}

// Reuses a child that already carries an agent, so initialising again does not add a second one.
void InputController_AI::MakeNavigator() {
    if (engine::Transform* child = thisGameplayCarTransform->Find("Navigator"))
        navigator = child->gameObject()->GetComponent<engine::NavMeshAgent>();
    if (navigator) return;
    engine::GameObject* g = engine::GameObject::Create("Navigator", thisGameplayCarTransform);
    g->transform()->SetLocalPosition({0, 0, 0});
    auto* agent = g->AddComponent<engine::NavMeshAgent>();
    agent->radius = 1;
    // With a speed of 1 the wanted velocity is about one unit long, which lets Raycasts_FixedStep
    // read its sideways part directly as a steering amount. The very high turn and acceleration
    // limits let that direction follow the path almost at once.
    agent->speed = 1;
    agent->angularSpeed = 100000;
    agent->acceleration = 100000;
    agent->height = 1;
    agent->avoidancePriority = 0;
    navigator = agent;
}

// Finds the skill's computer counterpart by its name in the type registry. The result is null when
// the car has no such skill, the name is empty, or the created object is not an active skill;
// Skills_Step then passes over it.
std::unique_ptr<AI_CarSkill_Active> InputController_AI::MakeSkill(CarSkill* skill,
                                                                  const std::string& gameMode) {
    if (!skill || skill->skillName.empty()) return nullptr;
    std::unique_ptr<AI_CarSkill> made =
        engine::TypeRegistry::Create<AI_CarSkill>("Game.Race.Inputs.AI_CarSkill_Active_" + skill->skillName);
    auto* active = dynamic_cast<AI_CarSkill_Active*>(made.get());
    if (!active) return nullptr;
    // Ownership moves to the cast pointer only after the cast has succeeded. On the early return
    // above, the first pointer still owns the object and deletes it.
    made.release();
    std::unique_ptr<AI_CarSkill_Active> out(active);
    // The callbacks read the driver's members at the time of the call, so a player's car set later
    // or a container changed by a teleport is seen. They hold a bare pointer to this driver, so
    // the skill must not outlive it.
    out->Return_ThisGameplayCar.Set([this] { return Return_ThisGameplayCar(); });
    out->Return_PlayerGameplayCar.Set([this] { return playerGameplayCar; });
    out->Return_Waypoints.Set([this] { return waypointsContainer; });
    out->Return_WaypointIndex.Set([this] { return Return_TargetWaypoint(); });
    out->Initialize(skill, gameMode == "Tutorial");
    return out;
}

void InputController_AI::Suscribe() {
    // The flag keeps repeated calls from adding the handler twice, and lets Unsuscribe remove it
    // only when it was added.
    if (!CarAlive() || subscribed_) return;
    subscribed_ = true;
    thisGameplayCar->onTeleport.Add(this, &InputController_AI::OnTeleport);
}

void InputController_AI::Unsuscribe() {
    if (!CarAlive() || !subscribed_) return;
    subscribed_ = false;
    thisGameplayCar->onTeleport.Remove(this, &InputController_AI::OnTeleport);
}

bool InputController_AI::DrivesPlayersCar() const {
    return thisGameplayCar->Return_IsPlayer();
}

void InputController_AI::CalculateInputValues_Step() {
    if (DrivesPlayersCar()) BaseParameters_Step();
    Skills_Step();
}

bool InputController_AI::MayPutBack() const {
    const RaceGameplayCar_Controller& car = *thisGameplayCar;
    const RaceGameplay_RuntimeData* rt = RaceGameplay_RuntimeData::instance;
    return rt && rt->raceStarted && !rt->inCountDown && !car.Return_ReachEnd() &&
           !car.Return_StopBehaviour() && !car.carSectionHealth.Return_CarDead() &&
           !car.carSectionRespawn.spawning;
}

void InputController_AI::PutBack(CarSection_Respawn::RestartCause cause) {
    // Both timers restart whichever one ran out, so the other cannot ask for a second restart
    // right after this one.
    stuckTimer_ = lostTimer_ = 0;
    thisGameplayCar->carSectionRespawn.RestartCar(CarSection_Respawn::RESTART_BOOST_FORCE_WEAK, cause);
}

// Counts the time spent below 30 without a break. One step at 30 or more, or any moment when the
// race does not allow a restart, sets the count back to 0 instead of pausing it.
void InputController_AI::Stuck_Step() {
    const bool crawling = MayPutBack() && thisGameplayCar->Return_CurrentSpeed() < STUCK_SPEED;
    stuckTimer_ = crawling ? stuckTimer_ + engine::Time::deltaTime() : 0;
    if (stuckTimer_ > STUCK_TIME) PutBack(CarSection_Respawn::RestartCause::Stuck);
}

// Relies on onNavMesh_ from this step's Navigation_Step, so it has to run after it. The flag
// starts true, so a driver without an agent does not count as lost.
void InputController_AI::Lost_Step() {
    lostTimer_ = MayPutBack() && !onNavMesh_ ? lostTimer_ + engine::Time::deltaTime() : 0;
    if (lostTimer_ > LOST_TIME) PutBack(CarSection_Respawn::RestartCause::OffRoad);
}

void InputController_AI::FixedStep() {
    if (!CarAlive() || DrivesPlayersCar()) return;
    // In the physics step, which goes on after the player's finish stops the frame-rate inputs.
    Stuck_Step();
    BaseParameters_Step();
    // The physics step's pedals and steering reach the car through the input pipeline, as the frame's do.
    Hand_InputsToCar();
}

void InputController_AI::OnTeleport(Vector3 position) {
    // The teleport may have changed the car's track index, so the waypoints are looked up again.
    // The old path started from the old place; resetting it makes the next Navigation_Step give
    // the agent a new destination.
    waypointsContainer = race_lookup::Return_Waypoints(thisGameplayCar->Return_CurrentTrackIndex());
    if (engine::NavMeshAgent* agent = navigator.get()) {
        agent->Warp(position);
        agent->ResetPath();
    }
}

void InputController_AI::SkillRobo() {
    if (carSkillActiveA) carSkillActiveA->SkillRobo();
    if (carSkillActiveB) carSkillActiveB->SkillRobo();
}

int InputController_AI::Return_TargetWaypoint() const {
    if (!CarAlive()) return 0;
    // An empty container gives -1 here, which the max below turns into 0. With ten waypoints a car
    // index of 12 becomes 9. A negative index passes through, so users of the result check the
    // lower bound.
    const int last = waypointsContainer ? static_cast<int>(waypointsContainer->waypoints.size()) - 1 : 0;
    return std::min(thisGameplayCar->Return_TargetWaypoint(), std::max(last, 0));
}

void InputController_AI::BaseParameters_Step() {
    inputs.throttleInput = thisGameplayCar->Return_InputValue_Throttle();
    // Must come before the rays, which read the agent's wanted velocity, the target point and the
    // mesh flag that it leaves behind.
    Navigation_Step();
    Raycasts_FixedStep();
    // The stronger of the two brakes wins, and the throttle set above is not lowered for it.
    inputs.brakeInput = std::max(thisGameplayCar->Return_InputValue_Brake(), CurveBrake());
    inputs.handbrakeInput = 0;
    Lost_Step();
}

namespace {
// Comparing bits rather than values lets a NaN position match itself, so it does not force a new
// measurement at every step. Zero and minus zero differ, which costs no more than one extra
// measurement.
bool SameBits(const Vector3& a, const Vector3& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}
}  // namespace

float InputController_AI::Remeasure(Bend& bend, const Vector3& before, const Vector3& at,
                                    const Vector3& after) {
    Vector3 a = at - before;
    Vector3 b = after - at;
    // Height is dropped so that a crest or a dip does not count as a bend.
    a.y = b.y = 0;
    const float span = (glm::length(a) + glm::length(b)) / 2;
    // Curvature is the turn between the two legs divided by their mean length: legs of 10 m that
    // turn by 0.2 rad give 0.02 per metre, a radius of 50 m. Legs too short to have a direction
    // leave 0, which CurveBrake treats as straight road.
    float curvature = 0;
    if (span > 0.01f && glm::length(a) > 0.001f && glm::length(b) > 0.001f)
        curvature = std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)) / span;
    bend = {{before, at, after}, curvature, true};
    return curvature;
}

float InputController_AI::CurveBrake() const {
    if (!waypointsContainer || waypointsContainer->waypoints.size() < 3) return 0;
    const auto& wps = waypointsContainer->waypoints;
    const int last = static_cast<int>(wps.size()) - 1;
    const float v = thisGameplayCar->Return_CurrentSpeed() / 3.6f;
    const float s = thisGameplayCar->Return_CurrentTrackScore();
    // The braking distance to a standstill plus the look-ahead, up to the cap. At 108 km/h, v is
    // 30, so 900 / 6 + 30 gives 180 m; at 180 km/h the sum passes 250 and is cut to it.
    const float horizon = std::min(v * v / (2 * CURVE_DECELERATION) + LOOK_AHEAD, CURVE_HORIZON);
    float excess = 0;
    // Waypoints k - 1, k and k + 1, and the positions of the first two, carried on from one waypoint to
    // the next.
    const int first = std::max(std::clamp(thisGameplayCar->Return_TargetWaypoint(), 0, last) - 1, 1);
    // The index first is at least 1 and the loop ends before last, so every bend looked at has a
    // neighbour on either side.
    const RCC_Waypoint* prev = wps[first - 1].get();
    const RCC_Waypoint* cur = wps[first].get();
    const RCC_Waypoint* next = nullptr;
    Vector3 before, at;
    bool carried = false;
    // The list only grows. Entries kept from another track do no harm, because their stored
    // positions are compared before the curvature is reused.
    if (bends_.size() < wps.size()) bends_.resize(wps.size());
    for (int k = first; k < last; ++k, prev = cur, cur = next) {
        next = wps[k + 1].get();
        if (!prev || !cur || !next) {
            // A gap in the list breaks the chain of carried positions, so the next complete trio
            // reads them from the transforms again.
            carried = false;
            continue;
        }
        const float ahead = cur->distanceToThisWaypoint - s;
        // Stopping here relies on the waypoint distances rising along the list.
        if (ahead > horizon) break;
        if (!carried) {
            before = prev->transform()->position();
            at = cur->transform()->position();
        }
        const Vector3 after = next->transform()->position();
        // The very same positions, bit for bit, give the very same curvature.
        Bend& bend = bends_[static_cast<size_t>(k)];
        const float curvature = bend.known && SameBits(bend.from[0], before) && SameBits(bend.from[1], at) &&
                                        SameBits(bend.from[2], after)
                                    ? bend.curvature
                                    : Remeasure(bend, before, at, after);
        before = at;
        at = after;
        carried = true;
        if (curvature <= 1e-5f) continue;
        // The fastest speed from which the car can still brake down to what this curve allows.
        const float allowed2 = CURVE_GRIP / curvature + 2 * CURVE_DECELERATION * std::max(ahead, 0.0f);
        if (v * v > allowed2) excess = std::max(excess, (v - std::sqrt(allowed2)) * 3.6f);
    }
    // The worst bend decides. At 23 m/s against an allowed 22.36 the excess is about 2.3 km/h,
    // which gives a brake of 0.23; 10 km/h or more gives the full brake.
    return engine::math::Clamp01(excess / CURVE_BRAKE_BAND);
}

void InputController_AI::Navigation_Step() {
    engine::NavMeshAgent* agent = navigator.get();
    if (!agent) return;
    // The agent rides at the front axle; it is set there again only when something moved it.
    engine::Transform* mount = agent->transform();
    const Vector3 axle(0, 0, frontOffset_);
    if (std::memcmp(&mount->localPosition(), &axle, sizeof axle) != 0) mount->SetLocalPosition(axle);
    // This exit and the next keep the target point and mesh flag of the step before.
    if (!waypointsContainer) {
        engine::Log::Error("Waypoints Container Couldn't Found!");
        return;
    }
    const auto& wps = waypointsContainer->waypoints;
    if (wps.empty()) {
        engine::Log::Error("Waypoints Container Doesn't Have Any Waypoints!");
        return;
    }
    const int last = static_cast<int>(wps.size()) - 1;
    const int target = std::clamp(thisGameplayCar->Return_TargetWaypoint(), 0, last);
    const float s = thisGameplayCar->Return_CurrentTrackScore();
    // The curve is read at the player's progress, not this car's own, so a computer car shifts
    // sideways across the road as the player advances. The player's car gets no shift.
    const float noise = DrivesPlayersCar() || !playerGameplayCar
                            ? 0.0f
                            : lerpNoiseCurve.Evaluate(playerGameplayCar->Return_TrackProgress() / 100);
    const float ahead = s + LOOK_AHEAD;
    Vector3 point(0);
    bool found = false;
    for (int k = std::max(target - 1, 0); k <= last; ++k) {
        if (!wps[k] || wps[k]->distanceToThisWaypoint <= ahead) continue;
        const RCC_Waypoint& wk = *wps[k];
        // With no waypoint before this one, both ends are the same, the span is 0 and the point
        // lies level with the waypoint itself.
        const RCC_Waypoint& wp = k > 0 && wps[k - 1] ? *wps[k - 1] : wk;
        const float span = wk.distanceToThisWaypoint - wp.distanceToThisWaypoint;
        // How far the look-ahead point lies between the two waypoints: with the car at 80 m and
        // waypoints at 100 and 120 m, ahead is 110 and b is 0.5.
        const float b = span > 0 ? engine::math::Clamp01((ahead - wp.distanceToThisWaypoint) / span) : 0.0f;
        const Vector3 L = glm::mix(wp.leftPoint->position(), wk.leftPoint->position(), b);
        const Vector3 R = glm::mix(wp.rightPoint->position(), wk.rightPoint->position(), b);
        // The place across the road, 0 at the left point and 1 at the right. A line of 0.5 with a
        // noise of 0.2 gives 0.7, and the clamp keeps the target between the two points.
        const float c = engine::math::Clamp01(noise + (wps[target] ? wps[target]->aiLerpPoint : 0.5f));
        point = glm::mix(L, R, c);
        // A point that is not a finite number would spoil the path, so the agent's present
        // destination is used in its place.
        if (!Finite(point)) point = agent->destination();
        found = true;
        break;
    }
    targetPoint_ = point;
    targetAhead_ = found;
    if (!agent->hasPath()) agent->SetDestination(point);
    onNavMesh_ = agent->isOnNavMesh();
    if (!onNavMesh_) return;
    // When no path to the point can be made, the agent heads for the target waypoint instead, if
    // there is one.
    if (agent->CalculatePath(point, plan_))
        agent->SetPath(plan_);
    else if (wps[target])
        agent->SetDestination(wps[target]->transform()->position());
}

void InputController_AI::Raycasts_FixedStep() {
    engine::NavMeshAgent* agent = navigator.get();
    engine::Transform* t = thisGameplayCarTransform;
    Vector3 want = agent ? agent->desiredVelocity() : Vector3(0);
    // Off the mesh (thrown off the road, over a shoulder) the agent plans nothing: head for the racing
    // line's point straight away, so the car finds its way back instead of driving on into the open.
    if (glm::length(want) < 1e-4f && agent && !onNavMesh_ && targetAhead_) {
        want = targetPoint_ - agent->transform()->position();
        want.y = 0;
        want = glm::length(want) > 1e-4f ? glm::normalize(want) : Vector3(0);
    }
    // The sideways part of the wanted direction in the car's own space; its sign gives the side to
    // steer to.
    const float d = t->InverseTransformDirection(want).x;
    transformUp = t->up();
    transformForward = t->forward();
    const Vector3 origin = t->position() + pivotOffset + transformForward * frontOffset_;
    const RaceInputs_Config& cfg = *inputsConfig;
    // The three lists are read in step with one another, so the shortest one sets the number of
    // rays.
    const size_t rays =
        std::min({cfg.anglesOfRaycasts.size(), cfg.lengthOfRaycasts.size(), cfg.strengthOfRaycasts.size()});
    const bool drafting = thisGameplayCar->carSectionDraft.Return_IsDrafting();
    float r = 0;
    // The turn of each ray about the up direction, as AngleAxis makes it, with the trigonometry of a fixed
    // angle kept from step to step.
    const Vector3 axis = glm::normalize(transformUp);
    if (feelers_.size() < rays) feelers_.resize(rays);
    for (size_t i = 0; i < rays; ++i) {
        Feeler& f = feelers_[i];
        const float degrees = cfg.anglesOfRaycasts[i];
        if (!f.known || std::memcmp(&f.degrees, &degrees, sizeof degrees) != 0) {
            const float half = degrees * engine::math::kDeg2Rad * 0.5f;
            f = {degrees, std::sin(half), std::cos(half), true};
        }
        const Vector3 dir = glm::normalize(engine::Quaternion(f.cosine, axis * f.sine) * transformForward);
        const float length = cfg.lengthOfRaycasts[i];
        // Only the nearest hit steers, so the query stops at it instead of collecting the whole ray.
        if (!engine::Physics::Raycast(origin, dir, hits[0], length, raceVariablesConfig->obstacleLayers) ||
            !hits[0].collider)
            continue;
        const engine::Collider& hit = *hits[0].collider;
        // The car's own colliders are its object and what hangs under it, wherever the race keeps the car;
        // every other car is an obstacle, even one under the same parent.
        if (hit.isTrigger || hit.transform()->IsChildOf(t)) continue;
        RaceGameplayCar_Controller* other = race_lookup::Return_GameplayCar_ByBodyCollider(&hit);
        // Anything that is not a car pushes, except on ray 0. In a slipstream the player's car
        // ignores every other car, while a computer car ignores just the player's, so the push
        // does not steer it out from behind the car it follows.
        bool apply;
        if (!other)
            apply = i != 0;  // the straight-ahead ray only looks for cars
        else if (DrivesPlayersCar())
            apply = !drafting;
        else
            apply = !(other->Return_IsPlayer() && drafting);
        // The push falls from full strength at contact to a quarter at the ray's end: a strength
        // of 0.4 on a 20 m ray with a hit at 10 m adds 0.4 * 0.625 = 0.25. The sign of the
        // strength sets the side.
        if (apply)
            r += cfg.strengthOfRaycasts[i] * (1 - 0.75f * engine::math::Clamp01(hits[0].distance / length));
    }
    // The rays' sum is limited before it joins the steering, so several hits together can cancel a
    // full turn but not reverse it.
    r = std::clamp(r, -1.0f, 1.0f);
    inputs.steerInput = std::clamp(std::clamp(1.5f * d, -1.0f, 1.0f) + r, -1.0f, 1.0f);
}

void InputController_AI::Skills_Step() {
    // A missing skill leaves its input as it stands.
    if (carSkillActiveA) {
        carSkillActiveA->Step();
        inputs.skillAInput = carSkillActiveA->inputPressed;
    }
    if (carSkillActiveB) {
        carSkillActiveB->Step();
        inputs.skillBInput = carSkillActiveB->inputPressed;
    }
}
