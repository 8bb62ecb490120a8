#pragma once
// The garage's orbit camera: the controller's own transform stands at the car and carries the yaw, `pivot`
// below it the pitch and `camT` below that the camera at its distance. It plays an intro spin, turns and
// tilts with a one-finger drag (or the mouse dragged with its button held, where no finger is down), zooms
// with a pinch (or the mouse wheel, through `MouseInput`), and glides to camera spots.

#include <optional>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {
class Transform;
}
class Garage_CameraPivot;

class Garage_CameraController : public engine::Component {
public:
    static constexpr float Y_POS = 0.45f;
    // A drag component beyond this, with the other under it, locks the other axis.
    static constexpr float AXIS_LOCK = 10;

    engine::Handle<engine::Transform> pivot, camT;
    engine::Vector2 riseSpeed{7, 7}, fallSpeed{1, 1};
    engine::AnimationCurve automaticCameraLerp;
    float zoomLimitClose = 2.7f, zoomLimitFar = 4.5f;
    float mobileZoomMultiplier = 0.45f, pcZoomMultiplier = 6;
    bool allowOnlyHorizontalMove = false;
    bool blockOnUIDetector = false;
    float maxHeight = 70;
    float pcClamp = 1000, mobileClamp = 1000;
    bool lookingFrontCar = true;
    float currentInputX = 0, targetInputX = 0, currentInputY = 0, targetInputY = 0;

    bool automaticMovement_Active = false;
    engine::Vector3 automaticMovement_InitialPosition{0, 0, 0}, automaticMovement_TargetPosition{0, 0, 0};
    float automaticMovement_InitialX = 0, automaticMovement_TargetX = 0;
    float automaticMovement_InitialY = 0, automaticMovement_TargetY = 0;
    float automaticMovement_TotalTime = 0, automaticMovement_Timer = 0;
    float automaticMovement_InitialLerp = 0, automaticMovement_TargetLerp = 0;
    bool automaticMovement_Rotation = false;
    bool deactivateControlAfterChange = false;
    engine::AnimationCurve initialMovement_Curve;
    bool initialMovement_Active = false;
    float initialMovement_Duration = 0, initialMovement_Timer = 0;
    float zoomValue = 1;
    engine::Quaternion autoMovement_InitialY{1, 0, 0, 0}, autoMovement_TargetY{1, 0, 0, 0};

    // Raised when the camera crosses to the other end of the car.
    static inline engine::Event<> OnInvertFacing;

    void ZoomLerp(float _amount);
    void Zoom(float _amount);
    float Return_ZoomValue() const { return zoomValue; }
    // Jumps to a spot at once.
    void ChangePivotPosition(engine::Transform* _spot);
    // Starts a glide to a spot over `_time` seconds.
    void ChangePivotPosition(Garage_CameraPivot* _spot, float _time, bool _rotation, bool _fixedPosition,
                             bool _invertX);
    // The same, mirrored to the end of the car the camera faces.
    void ChangePivotPosition(Garage_CameraPivot* _spot, float _time, bool _rotation, bool _fixedPosition);
    void ChangePivotRotation(engine::Transform* _target, float _zoom, bool _fixedRotation);
    void Reset_InitialMovement();
    void MouseInput();

    void Fields(engine::FieldVisitor& v) override;
    void Start() override { ZoomLerp(1); }
    void Update() override;

private:
    // The mouse's movement since the last frame while its primary button is held and no finger is down.
    bool MouseDrag(engine::Vector2& _moved);
    void TouchInput();
    void InputStep();
    void TiltLimit();
    void FacingCheck();
    void GlideStep();
    float TurnFactor() const;
    void Yaw(float _amount);
    void Tilt(float _amount);
    std::optional<engine::Vector2> mouseAt_;
};
