/*
 * Takes over a finished car and moves it through two handlers on its stepAction. TrackEndDrift
 * picks the target waypoint, then starts at once or waits for the race-end event. StartEndDrift
 * draws the random values and subscribes Step_EndDrift, which coasts until the target is reached.
 * FinishEndDrift then chooses a side and hands over to Step_FinishEndDrift, which drifts, brakes
 * and unsubscribes itself. The stages share _raceVariables, _waypoints, _randomCurve and
 * _isSoftDrift, so StartEndDrift has to run before the later ones.
 */
#include "race/gameplay/CarSection_FinalDrift.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "race/gameplay/RaceGameplayCar_Controller.h"
#include "race/gameplay/RaceGameplayCar_Lookup.h"
#include "race/gameplay/RaceGameplay_Config.h"
#include "race/gameplay/RaceGameplay_RuntimeData.h"
#include "race/gameplay_track/RCC_WaypointContainer.h"

using engine::Vector2;
using engine::Vector3;

namespace {
constexpr float kRayLength = 5;
// In m/s along the car's forward axis, or 90 km/h; the coasting slide never sets a lower forward
// speed.
constexpr float kSlideMinSpeed = 25;
constexpr float kSoftSpeed = 30;
constexpr float kDriftTime = 0.65f;
constexpr float kStopTime = 0.2f;

// A divisor that stays usable when the frame time or a curve value is zero.
float Usable(float v) {
    // A divisor of 0 becomes 1, so 5.5 / Usable(0) stays 5.5 instead of turning infinite.
    return std::fabs(v) > 1e-6f ? v : 1.0f;
}
}  // namespace

const engine::AnimationCurve& CarSection_FinalDrift::Curve() const {
    // Without authored curves the drift follows a straight diagonal.
    static const engine::AnimationCurve straight = engine::AnimationCurve::Linear(0, 0, 1, 1);
    // Callers evaluate the result unchecked, so a null config or an index outside the list must
    // end at the fallback. _raceVariables and _randomCurve have to be set before the first call.
    if (!_raceVariables || _randomCurve < 0 ||
        _randomCurve >= static_cast<int>(_raceVariables->endDrift.size()))
        return straight;
    return _raceVariables->endDrift[_randomCurve];
}

float CarSection_FinalDrift::RandomRange(Vector2 range) {
    // The distribution requires its lower bound first, hence min and max for a range entered
    // backwards. Equal ends draw nothing and leave random_ where it was.
    std::uniform_real_distribution<float> d(std::min(range.x, range.y), std::max(range.x, range.y));
    return range.x == range.y ? range.x : d(random_);
}

void CarSection_FinalDrift::TrackEndDrift() {
    RaceGameplayCar_Controller* car = gameplayCar;
    if (!car) return;
    const int slot = car->Return_CurrentTrackIndex();
    const int count = race_lookup::Return_WaypointCount(slot);
    int k = -1;
    for (int i = 0; i < count && k < 0; ++i)
        if (RCC_Waypoint* w = race_lookup::Return_Waypoint(slot, i); w && w->finishRaceWaypoint) k = i;
    // A higher orderScore stops earlier: with the finish at waypoint 40, score 1 gives 48 and
    // score 3 gives 46. Without a finish waypoint the result is 0 or below for a score of 0 or
    // more, and the clamp makes it 0.
    const int target = (k < 0 ? 0 : k + 9) - car->orderScore;
    // The end waypoint must be one the car can enter: kept inside the slot's list.
    car->targetWaypoint = count > 0 ? std::clamp(target, 0, count - 1) : target;
    RaceGameplay_RuntimeData* runtime = RaceGameplay_RuntimeData::instance;
    if (runtime && runtime->inFinishCamera) {
        // Removing first keeps a repeated call from subscribing the handler twice.
        car->onOpenRaceEndAction.Remove(this, &CarSection_FinalDrift::StartEndDrift);
        car->onOpenRaceEndAction.Add(this, &CarSection_FinalDrift::StartEndDrift);
        return;
    }
    StartEndDrift();
}

void CarSection_FinalDrift::StartEndDrift() {
    RaceGameplayCar_Controller* car = gameplayCar;
    if (!car) return;
    car->onOpenRaceEndAction.Remove(this, &CarSection_FinalDrift::StartEndDrift);
    _raceVariables = RaceGameplay_Config::instance.get();
    _waypoints.clear();
    const int slot = car->Return_CurrentTrackIndex();
    // Null waypoints are stored too, so that positions here still match targetWaypoint; readers
    // check for null.
    for (int i = 0; i < race_lookup::Return_WaypointCount(slot); ++i)
        _waypoints.push_back(race_lookup::Return_Waypoint(slot, i));
    car->carSectionEngine.KillEngine();
    car->StopBehavior();

    const int curves = _raceVariables ? static_cast<int>(_raceVariables->endDrift.size()) : 0;
    // The index has to be drawn before Curve() is used just below, or the multiplier would be
    // scaled by another curve.
    _randomCurve = curves > 0 ? std::uniform_int_distribution<int>(0, curves - 1)(random_) : 0;
    const Vector2 vertical = _raceVariables ? _raceVariables->randomVerticalMultiplier : Vector2(5.5f, 5.5f);
    // Scaled once by the current frame time. At 0.02 s, with a curve ending at 1 and a range of
    // 5.5, this is 5.5 / (1 * 0.02 * 20) = 13.75.
    _verticalMultiplier =
        RandomRange(vertical) / Usable(Curve().Evaluate(1) * engine::Time::deltaTime() * 20);

    engine::Transform* t = car->transform();
    const int ref = static_cast<int>(_waypoints.size()) - 9;
    RCC_Waypoint* w = _waypoints.empty() ? nullptr : _waypoints[std::max(ref, 0)];
    // Along the car's up axis this cross product is the waypoint's sideways offset, positive to
    // the right. A missing waypoint gives a zero vector, which FinishEndDrift treats as no
    // preferred side.
    _perpDir = glm::cross(t->forward(), (w ? w->transform()->position() : t->position()) - t->position());
    _directionValue = glm::dot(_perpDir, t->up());

    _isSoftDrift = false;
    if (engine::Rigidbody* rb = car->rigid.get()) {
        _locVel = t->InverseTransformDirection(rb->velocity());
        // Slow cars are raised to 30 m/s so that they still reach their waypoint with speed to
        // drift. The soft flag later exempts them from the slide's braking and halves their
        // sideways drift.
        if (_locVel.z < kSoftSpeed) {
            _locVel.z = kSoftSpeed;
            rb->SetVelocity(t->TransformDirection(_locVel));
            _isSoftDrift = true;
        }
    }
    LookAlongVelocity();
    _wasLeft = _wasRight = false;
    car->stepAction.Remove(this, &CarSection_FinalDrift::Step_EndDrift);
    car->stepAction.Add(this, &CarSection_FinalDrift::Step_EndDrift);
}

bool CarSection_FinalDrift::Return_EndReached() const {
    if (finishTargetReached) return true;
    const RaceGameplayCar_Controller* car = gameplayCar;
    const int target = car->targetWaypoint;
    // With no usable target there is nothing to coast to, so the slide counts as over and the
    // drift begins.
    if (target < 0 || target >= static_cast<int>(_waypoints.size()) || !_waypoints[target]) return true;
    // A car that slid past its end waypoint without touching its box has reached it all the same.
    engine::Transform* w = _waypoints[target]->transform();
    return glm::dot(w->forward(), car->transform()->position() - w->position()) > 0;
}

void CarSection_FinalDrift::SpeedAndDownForce() {
    RaceGameplayCar_Controller* car = gameplayCar;
    if (engine::Rigidbody* rb = car->rigid.get()) car->currentSpeed = glm::length(rb->velocity()) * 3.6f;
    car->Apply_Force_Down();
}

void CarSection_FinalDrift::LookAlongVelocity() {
    RaceGameplayCar_Controller* car = gameplayCar;
    engine::Rigidbody* rb = car->rigid.get();
    if (!rb) return;
    const Vector3 v = rb->velocity();
    // A velocity near zero has no direction to look along, so the car keeps its rotation.
    if (glm::length(v) > 1e-4f)
        car->transform()->SetRotation(engine::math::LookRotation(v, engine::math::Up()));
}

bool CarSection_FinalDrift::SideRay(const Vector3& direction) const {
    const RaceGameplayCar_Controller* car = gameplayCar;
    const int mask = _raceVariables ? _raceVariables->obstacleLayers : engine::Physics::kAllLayers;
    // Several hits are collected because the ray starts inside the car and may meet its own
    // colliders first. A hit without a parent car, such as a wall, counts as an obstacle.
    std::array<engine::RaycastHit, 8> hits;
    const Vector3 origin = car->transform()->position() + engine::math::Up() * 0.5f;
    const int n = engine::Physics::RaycastNonAlloc(origin, direction, hits, kRayLength, mask);
    for (int i = 0; i < n; ++i) {
        engine::Collider* c = hits[i].collider;
        if (c && c->gameObject()->GetComponentInParent<RaceGameplayCar_Controller>() != car) return true;
    }
    return false;
}

void CarSection_FinalDrift::Step_EndDrift() {
    RaceGameplayCar_Controller* car = gameplayCar;
    if (Return_EndReached()) {
        // Unsubscribed before the drift starts, so that the two step handlers don't both set the
        // velocity.
        car->stepAction.Remove(this, &CarSection_FinalDrift::Step_EndDrift);
        FinishEndDrift();
        return;
    }
    SpeedAndDownForce();
    engine::Rigidbody* rb = car->rigid.get();
    if (!rb) return;
    engine::Transform* t = car->transform();
    const float dt = engine::Time::deltaTime();
    _locVel = t->InverseTransformDirection(rb->velocity());
    // The braking is proportional to speed: at 50 m/s and 0.02 s a frame takes off 1.3 m/s. Soft
    // cars skip it.
    if (!_isSoftDrift && _locVel.z > kSlideMinSpeed) _locVel.z -= 1.3f * _locVel.z * dt;
    _locVel.z = std::max(_locVel.z, kSlideMinSpeed);
    checkLeft = SideRay(-t->right());
    checkRight = SideRay(t->right());
    // An obstacle on one side pushes the car away by 2 * dt. When it drops out of range, last
    // frame's flag gives back dt once, half of one push.
    if (checkLeft && !checkRight)
        _locVel.x += 2 * dt;
    else if (checkRight && !checkLeft)
        _locVel.x -= 2 * dt;
    else if (_wasLeft)
        _locVel.x -= dt;
    else if (_wasRight)
        _locVel.x += dt;
    _wasLeft = checkLeft;
    _wasRight = checkRight;
    rb->SetVelocity(t->TransformDirection(_locVel));
    // Turning the nose to the new velocity makes the sideways nudge a change of heading.
    LookAlongVelocity();
}

void CarSection_FinalDrift::FinishEndDrift() {
    RaceGameplayCar_Controller* car = gameplayCar;
    engine::Transform* t = car->transform();
    _timeToStop = kDriftTime;
    _incrementAngle = _isSoftDrift ? 60 : 90;
    const Vector2 horizontal = _raceVariables ? _raceVariables->randomHorizontalMultiplier : Vector2(4, 4);
    // At 0.02 s with the default 4 this is 4 / (0.02 * 25) = 8; positive drifts right, negative
    // left.
    _horizontalMultiplier = RandomRange(horizontal) / Usable(engine::Time::deltaTime() * 25);
    checkLeft = SideRay(-t->right());
    checkRight = SideRay(t->right());
    // Blocked on both sides, the car gets no sideways motion; blocked on one, it drifts to the
    // other. With both free, it goes towards the side measured in StartEndDrift, or a random one
    // if that offset is under 1.5.
    if (checkRight && checkLeft) {
        _horizontalMultiplier = 0;
    } else if (checkRight) {
        _horizontalMultiplier = -_horizontalMultiplier;
    } else if (!checkLeft) {
        if (std::fabs(_directionValue) < 1.5f) {
            if (std::uniform_int_distribution<int>(0, 1)(random_) == 0)
                _horizontalMultiplier = -_horizontalMultiplier;
        } else if (_directionValue < 0) {
            _horizontalMultiplier = -_horizontalMultiplier;
        }
    }
    if (_isSoftDrift) _horizontalMultiplier *= 0.5f;
    // The yaw follows the drift's sign, so this must come after the side is settled. A multiplier
    // of 0 turns left.
    _incrementAngle = _horizontalMultiplier > 0 ? std::fabs(_incrementAngle) : -std::fabs(_incrementAngle);
    car->onEndDrift.Invoke(true, _horizontalMultiplier > 0);
    _velocity = Vector3(0);
    _dir = Vector2(0);
    _endDriftTimer = _endDriftPrevTimer = 0;
    phase = 0;
    car->stepAction.Remove(this, &CarSection_FinalDrift::Step_FinishEndDrift);
    car->stepAction.Add(this, &CarSection_FinalDrift::Step_FinishEndDrift);
}

void CarSection_FinalDrift::CheckCollisions() {
    const engine::Transform* t = gameplayCar->transform();
    const Vector3 up = t->up();
    // These flags are only ever raised here, so an obstacle seen once counts for the rest of the
    // drift.
    if (SideRay(-t->right()) || SideRay(engine::math::AngleAxis(-30, up) * t->forward())) checkLeft = true;
    if (SideRay(t->right()) || SideRay(engine::math::AngleAxis(30, up) * t->forward())) checkRight = true;
}

void CarSection_FinalDrift::Step_FinishEndDrift() {
    RaceGameplayCar_Controller* car = gameplayCar;
    engine::Rigidbody* rb = car->rigid.get();
    engine::Transform* t = car->transform();
    const float dt = engine::Time::deltaTime();
    if (phase == 0 && _endDriftTimer < _timeToStop) {
        SpeedAndDownForce();
        const float u = _endDriftTimer / _timeToStop, p = _endDriftPrevTimer / _timeToStop;
        // The step along the curve since the last frame, used as a direction only. On the first
        // frame both times are 0, and normalising a zero vector would divide by zero.
        const Vector2 d(u - p, Curve().Evaluate(u) - Curve().Evaluate(p));
        _dir = glm::length(d) < 0.00001f ? Vector2(0) : glm::normalize(d);
        // On the straight curve _dir is about (0.71, 0.71), so multipliers of 8 and 13.75 give
        // roughly 5.7 m/s sideways and 9.7 forward.
        _velocity = t->right() * _dir.x * _horizontalMultiplier + t->forward() * _dir.y * _verticalMultiplier;
        // Over the 0.65 s this turns the car by about 88 degrees, or 58 when soft.
        t->Rotate({0, _incrementAngle * dt * 1.5f, 0});
        CheckCollisions();
        if (checkLeft && checkRight) _horizontalMultiplier = 0;
        // The first obstacle ahead of the drift reverses it. Once the opposite side is flagged as
        // well, the line above has already set the multiplier to 0.
        if ((checkRight && _horizontalMultiplier > 0) || (checkLeft && _horizontalMultiplier < 0)) {
            _horizontalMultiplier = -_horizontalMultiplier;
            _incrementAngle = -_incrementAngle;
        }
        _locVel = t->InverseTransformDirection(_velocity);
        _locVel.z += (10 - _locVel.z) * engine::math::Clamp01(dt);
        if (rb) rb->SetVelocity(t->TransformDirection(_locVel));
        _endDriftPrevTimer = _endDriftTimer;
        _endDriftTimer += dt;
        return;
    }
    if (phase == 0) {
        _endDriftTimer = 0;
        _timeToStop = kStopTime;
        // The braking below scales this captured velocity instead of the current one, so the speed
        // falls linearly: halfway through the 0.2 s it is half.
        _velocity = rb ? rb->velocity() : Vector3(0);
        phase = 1;
        return;
    }
    if (_endDriftTimer < kStopTime) {
        SpeedAndDownForce();
        _endDriftTimer += dt;
        if (rb) rb->SetVelocity(_velocity * (1 - engine::math::Clamp01(_endDriftTimer / kStopTime)));
        t->Rotate({0, _incrementAngle * dt * 0.5f, 0});
        return;
    }
    car->onEndDrift.Invoke(false, false);
    if (rb) {
        rb->SetVelocity(Vector3(0));
        // This class never lowers the drag again, so a car that is to drive afterwards needs both
        // values set back.
        rb->SetDrag(std::numeric_limits<float>::infinity());
        rb->SetAngularDrag(std::numeric_limits<float>::infinity());
    }
    car->stepAction.Remove(this, &CarSection_FinalDrift::Step_FinishEndDrift);
}
