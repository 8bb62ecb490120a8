#pragma once
// The photo-finish camera of a track: made live at a tight finish, it stops a set distance in front of the
// nearest car its sensors see across the line, throws confetti and drifts slowly until it is reset.
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/camerarig/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/OwnedWaits.h"
#include "engine/core/Task.h"
#include "engine/render/ParticleSystem.h"

class CameraCloseFinish : public engine::Component {
public:
    static constexpr const char* kNoCarText = "NO SE HA DETECTADO NINGUN COCHE PARA ENFOCAR EN CAMARA REÑIDA";

    engine::Handle<engine::VirtualCamera> closeFinishCam;
    std::vector<engine::Handle<engine::Transform>> sensors;
    std::vector<engine::Handle<engine::ParticleSystem>> confetis;
    int carMask = 0;
    engine::AnimationCurve timeScaleCurve;
    float MIN_CAR_DISTANCE = 8;
    engine::Vector3 startCamPos{0};
    bool closeFinishActivated = false;

    void ActivateCloseFinish();
    void RestartCloseFinishCam();
    // The drift is running (tests and teardown checks).
    bool drifting() const { return drift_.Valid() && !drift_.IsCompleted(); }

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;

private:
    bool DriftTick();
    engine::Task<void> drift_;
};
