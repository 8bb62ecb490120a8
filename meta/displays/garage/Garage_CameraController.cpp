/*
 * Steers a camera rig in which this object turns left and right, pivot tilts, and camT slides
 * along its local z to zoom. Update runs one of three modes, in this order: an opening turn read
 * from a curve, a timed glide to a spot, or the player's drag; the first two return early, so
 * dragging does nothing meanwhile. A drag sets target speeds, InputStep eases the current speeds
 * towards them, and TiltLimit and FacingCheck then act on the result. Zooming keeps zoomValue up
 * to date, which also scales the turning speed.
 */
#include "meta/displays/garage/Garage_CameraController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "meta/displays/garage/Garage_CameraPivot.h"

ENGINE_REGISTER_AS(engine::Component, Garage_CameraController, "Garage_CameraController")
ENGINE_REGISTER_AS(engine::Component, Garage_CameraPivot, "Garage_CameraPivot")

namespace {
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// Lands exactly on the target instead of passing it: from 1 towards 5 in steps of 2 it gives 3,
// then 5.
float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
// An angle read as 0..360 taken to −180..180.
float Signed(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }
// Serves as the curve's length, 0 for a curve without keys.
float LastKeyTime(const engine::AnimationCurve& c) { return c.keys.empty() ? 0 : c.keys.back().time; }
}  // namespace

void Garage_CameraController::Fields(engine::FieldVisitor& v) {
    v("pivot", pivot);
    v("camT", camT);
    v("riseSpeed", riseSpeed);
    v("fallSpeed", fallSpeed);
    v("automaticCameraLerp", automaticCameraLerp);
    v("zoomLimitClose", zoomLimitClose);
    v("zoomLimitFar", zoomLimitFar);
    v("mobileZoomMultiplier", mobileZoomMultiplier);
    v("pcZoomMultiplier", pcZoomMultiplier);
    v("allowOnlyHorizontalMove", allowOnlyHorizontalMove);
    v("blockOnUIDetector", blockOnUIDetector);
    v("maxHeight", maxHeight);
    v("pcClamp", pcClamp);
    v("mobileClamp", mobileClamp);
    v("initialMovement_Curve", initialMovement_Curve);
}

// Here 0 is the close limit and 1 the far one: with limits 2 and 6, an amount of 0.25 puts z at 3.
void Garage_CameraController::ZoomLerp(float _amount) {
    if (camT) {
        engine::Vector3 p = camT->localPosition();
        p.z = zoomLimitClose + Clamp01(_amount) * (zoomLimitFar - zoomLimitClose);
        camT->SetLocalPosition(p);
    }
    // Stored unclamped and even without a camera; TurnFactor clamps it when reading.
    zoomValue = _amount;
}

void Garage_CameraController::Zoom(float _amount) {
    if (!camT) return;
    engine::Vector3 p = camT->localPosition();
    // The limits may be set in either order, and std::clamp needs the lower one first.
    p.z = std::clamp(p.z + _amount * engine::Time::deltaTime(), std::min(zoomLimitClose, zoomLimitFar),
                     std::max(zoomLimitClose, zoomLimitFar));
    camT->SetLocalPosition(p);
    // The reverse of ZoomLerp's formula. Equal limits would divide by zero, so they count as fully
    // far.
    zoomValue = zoomLimitFar == zoomLimitClose ? 1 : (p.z - zoomLimitClose) / (zoomLimitFar - zoomLimitClose);
}

// Turning is faster from afar: 1.2 at the close limit, 1.6 halfway, 2.0 at the far one.
float Garage_CameraController::TurnFactor() const { return 1.2f + 0.8f * Clamp01(zoomValue); }

void Garage_CameraController::Yaw(float _amount) {
    const float degrees = _amount * engine::Time::deltaTime() * TurnFactor();
    transform()->SetLocalRotation(transform()->localRotation() * engine::math::AngleAxis(degrees, {0, 1, 0}));
}

void Garage_CameraController::Tilt(float _amount) {
    if (!pivot) return;
    const float degrees = _amount * engine::Time::deltaTime() * TurnFactor();
    // The axis is negative x, so a positive amount lowers the pivot's x angle, into the range that
    // TiltLimit allows.
    pivot->SetLocalRotation(pivot->localRotation() * engine::math::AngleAxis(degrees, {-1, 0, 0}));
}

void Garage_CameraController::Update() {
    if (initialMovement_Active) {
        initialMovement_Timer -= engine::Time::deltaTime();
        // The timer runs down, so the curve is read from 1 back to 0: with a duration of 2 and 1.5
        // left, it is read at 0.75.
        const float at = initialMovement_Duration > 0 ? initialMovement_Timer / initialMovement_Duration : 0;
        // Kept in the drag's own speed, so when the opening turn ends InputStep slows the rest of
        // it down instead of stopping dead.
        currentInputX = initialMovement_Curve.Evaluate(at);
        Yaw(currentInputX);
        if (initialMovement_Timer < 0) {
            initialMovement_Timer = 0;
            initialMovement_Active = false;
        }
        return;
    }
    if (automaticMovement_Active) {
        GlideStep();
        return;
    }
    InputStep();
    TiltLimit();
    if (!allowOnlyHorizontalMove) FacingCheck();
}

bool Garage_CameraController::MouseDrag(engine::Vector2& _moved) {
    using engine::Input;
    if (Input::touchCount() > 0 || !Input::GetMouseButton(0)) {
        // Forgetting the position makes the next press start with no movement, rather than a jump
        // from where the last drag ended.
        mouseAt_.reset();
        return false;
    }
    const engine::Vector2 at = Input::mousePosition();
    _moved = mouseAt_ ? at - *mouseAt_ : engine::Vector2(0, 0);
    mouseAt_ = at;
    return true;
}

void Garage_CameraController::TouchInput() {
    using engine::Input;
    // On a desktop the mouse held down drags as one finger would.
    engine::Vector2 mouseMoved{0, 0};
    const bool mouse = MouseDrag(mouseMoved);
    const int touches = mouse ? 1 : Input::touchCount();
    if (touches == 0) {
        // The targets drop to zero but the current speeds do not, so the camera glides to rest at
        // fallSpeed.
        targetInputX = targetInputY = 0;
        return;
    }
    // Leaves the targets as they were: a press that begins while this is set moves nothing, since
    // they still hold the zeros of the released state.
    if (blockOnUIDetector) return;
    if (touches == 1) {
        const engine::Vector2 moved = mouse ? mouseMoved : Input::GetTouch(0).deltaPosition;
        targetInputX = moved.x;
        targetInputY = allowOnlyHorizontalMove ? 0 : moved.y;
    } else {
        targetInputX = targetInputY = 0;
    }
    // A drag clearly along one axis also drops the speed left on the other, so the camera does not
    // drift sideways. When both movements are above the threshold, or both below it, neither is
    // dropped.
    if (std::abs(targetInputX) > AXIS_LOCK && std::abs(targetInputY) < AXIS_LOCK) {
        currentInputY = targetInputY = 0;
    } else if (std::abs(targetInputX) < AXIS_LOCK && std::abs(targetInputY) > AXIS_LOCK) {
        currentInputX = targetInputX = 0;
    }
    if (touches == 2) {
        const engine::Touch a = Input::GetTouch(0), b = Input::GetTouch(1);
        // Taking each finger's last movement off its position gives the distance one step earlier.
        // A spread from 100 to 120 calls Zoom with −20 times the multiplier.
        const float before = glm::length((a.position - a.deltaPosition) - (b.position - b.deltaPosition));
        const float now = glm::length(a.position - b.position);
        // Spreading the fingers brings the camera closer.
        Zoom(-(now - before) * mobileZoomMultiplier);
    }
}

void Garage_CameraController::InputStep() {
    TouchInput();
    // A negative product means the drag has reversed. Dropping the old speed makes the camera
    // answer at once instead of braking first.
    if (currentInputX * targetInputX < 0) currentInputX = 0;
    if (currentInputY * targetInputY < 0) currentInputY = 0;
    const float dt = engine::Time::deltaTime();
    // The rise rate applies while the drag moves along this axis, the fall rate once its target is
    // zero. A rate of 100 over 0.02 seconds changes the speed by at most 2.
    currentInputX = MoveTowards(currentInputX, targetInputX, (targetInputX != 0 ? riseSpeed.x : fallSpeed.x) * dt);
    currentInputY = MoveTowards(currentInputY, targetInputY, (targetInputY != 0 ? riseSpeed.y : fallSpeed.y) * dt);
    currentInputX = std::clamp(currentInputX, -mobileClamp, mobileClamp);
    currentInputY = std::clamp(currentInputY, -mobileClamp, mobileClamp);
    Yaw(currentInputX);
    Tilt(-currentInputY);
}

void Garage_CameraController::TiltLimit() {
    if (!pivot) return;
    // The pivot turns about x alone, so the sign of the quaternion's x tells the direction of the
    // tilt. Level or beyond is reset to no rotation, written w first. This must come before the
    // angle test below, where a small positive angle such as 5 would be taken for one far past the
    // limit.
    if (pivot->localRotation().x >= 0) {
        pivot->SetLocalRotation({1, 0, 0, 0});
        return;
    }
    engine::Vector3 e = pivot->localEulerAngles();
    // Negative angles read from 360 downwards: with a maxHeight of 40 the limit is 320, so a tilt
    // of −50, read as 310, is set back to −40.
    if (e.x < 360 - maxHeight) {
        e.x = -maxHeight;
        pivot->SetLocalEulerAngles(e);
    }
}

void Garage_CameraController::FacingCheck() {
    const engine::Vector3 f = transform()->forward();
    const float yaw = std::atan2(f.x, f.z) * 180.0f / 3.14159265f;
    // The sign of the yaw tells the side, and the flag flips once per crossing; a yaw of exactly 0
    // changes nothing. The flag is flipped before the call, so OnInvertFacing sees the new side.
    if ((lookingFrontCar && yaw > 0) || (!lookingFrontCar && yaw < 0)) {
        lookingFrontCar = !lookingFrontCar;
        OnInvertFacing();
    }
}

void Garage_CameraController::ChangePivotPosition(engine::Transform* _spot) {
    if (!_spot) return;
    const engine::Vector3 at = _spot->localPosition(), angles = _spot->localEulerAngles();
    // This overload jumps at once and keeps the rig's own height; the spot's yaw goes to this
    // object and its pitch to the pivot.
    transform()->SetLocalPosition({at.x, transform()->localPosition().y, at.z});
    transform()->SetLocalEulerAngles({0, angles.y, 0});
    if (pivot) pivot->SetLocalEulerAngles({angles.x - 360, 0, 0});
}

// Only records the start and the end; GlideStep does the moving in later Updates.
void Garage_CameraController::ChangePivotPosition(Garage_CameraPivot* _spot, float _time, bool _rotation,
                                                  bool _fixedPosition, bool _invertX) {
    if (!_spot) return;
    const engine::Vector3 at = _spot->transform()->localPosition();
    automaticMovement_Active = true;
    automaticMovement_InitialPosition = transform()->localPosition();
    const engine::Transform* parent = transform()->parent();
    // Mirroring negates the spot's x before the parent's is added: with the parent at 10 and the
    // spot at 3, the target is 13, or 7 when mirrored.
    automaticMovement_TargetPosition = {(parent ? parent->localPosition().x : 0) + (_invertX ? -at.x : at.x),
                                        _fixedPosition ? at.y : Y_POS, at.z};
    automaticMovement_TotalTime = automaticMovement_Timer = _time;
    automaticMovement_Rotation = _rotation;
    // A glide to a fixed position ends by disabling this component, so dragging stays off until
    // something enables it again.
    deactivateControlAfterChange = _fixedPosition;
    if (_rotation) ChangePivotRotation(_spot->transform(), _spot->targetZoomValue, _fixedPosition);
}

void Garage_CameraController::ChangePivotPosition(Garage_CameraPivot* _spot, float _time, bool _rotation,
                                                  bool _fixedPosition) {
    deactivateControlAfterChange = _fixedPosition;
    ChangePivotPosition(_spot, _time, _rotation, _fixedPosition, lookingFrontCar && !_fixedPosition);
}

void Garage_CameraController::ChangePivotRotation(engine::Transform* _target, float _zoom, bool _fixedRotation) {
    if (!_target) return;
    // Signed angles make the tilt take the short way: from 350 to 10 it passes through 0 over 20
    // degrees, not back over 340.
    automaticMovement_InitialX = pivot ? Signed(pivot->localEulerAngles().x) : 0;
    automaticMovement_TargetX = Signed(_target->localEulerAngles().x);
    automaticMovement_InitialY = transform()->localEulerAngles().y;
    const float yaw = _target->localEulerAngles().y;
    // Seen from the front side the yaw is mirrored like the x position, so 30 becomes 330.
    automaticMovement_TargetY = _fixedRotation || !lookingFrontCar ? yaw : 360 - yaw;
    autoMovement_InitialY = transform()->rotation();
    autoMovement_TargetY = engine::math::Euler({0, automaticMovement_TargetY, 0});
    automaticMovement_InitialLerp = zoomValue;
    automaticMovement_TargetLerp = _zoom;
}

void Garage_CameraController::GlideStep() {
    automaticMovement_Timer = std::max(0.0f, automaticMovement_Timer - engine::Time::deltaTime());
    // The share falls from 1 to 0 and weighs the starting values, so the curve should give 1 at 1
    // and 0 at 0 for the glide to begin and end exactly in place. A total time of zero arrives on
    // the first step.
    const float share = automaticMovement_TotalTime > 0 ? Clamp01(automaticMovement_Timer / automaticMovement_TotalTime) : 0;
    const float s = automaticCameraLerp.Evaluate(share), c = Clamp01(s);
    transform()->SetLocalPosition(automaticMovement_TargetPosition +
                                  (automaticMovement_InitialPosition - automaticMovement_TargetPosition) * c);
    if (automaticMovement_Rotation) {
        if (pivot)
            pivot->SetLocalEulerAngles(
                {automaticMovement_TargetX + (automaticMovement_InitialX - automaticMovement_TargetX) * c, 0, 0});
        // Slerp between rotations takes the shorter arc, so the yaw needs no signed angles.
        transform()->SetRotation(glm::slerp(autoMovement_TargetY, autoMovement_InitialY, Clamp01(s)));
        ZoomLerp(automaticMovement_TargetLerp + (automaticMovement_InitialLerp - automaticMovement_TargetLerp) * c);
    }
    if (automaticMovement_Timer > 0) return;
    const bool disable = deactivateControlAfterChange;
    automaticMovement_Active = false;
    automaticMovement_InitialPosition = automaticMovement_TargetPosition = {0, 0, 0};
    automaticMovement_InitialX = automaticMovement_TargetX = automaticMovement_InitialY = automaticMovement_TargetY = 0;
    automaticMovement_TotalTime = automaticMovement_Timer = 0;
    automaticMovement_InitialLerp = automaticMovement_TargetLerp = 0;
    // Comes last, after the final placement and the clearing, so a later enabling starts with no
    // glide pending.
    if (disable) SetEnabled(false);
}

void Garage_CameraController::Reset_InitialMovement() {
    initialMovement_Active = true;
    initialMovement_Duration = initialMovement_Timer = LastKeyTime(initialMovement_Curve);
    // The opening turn starts at the far limit, where TurnFactor is at its largest.
    ZoomLerp(1);
}

void Garage_CameraController::MouseInput() {
    using engine::Input;
    if (Input::GetMouseButton(0)) {
        if (blockOnUIDetector) return;
        targetInputX = Input::GetAxis("Mouse X");
        targetInputY = allowOnlyHorizontalMove ? 0 : Input::GetAxis("Mouse Y");
    } else {
        targetInputX = targetInputY = 0;
    }
    // With multipliers of the same sign, a positive wheel value moves the camera the same way as
    // spreading two fingers.
    Zoom(-Input::GetAxis("Mouse ScrollWheel") * pcZoomMultiplier);
}
