#pragma once
// The fly-by camera of a track's finish: a virtual camera hung below an object that travels one of the
// track's authored splines while it looks at the finish, slowing down over its last metres.
#include <cstdint>
#include <vector>

#include "engine/anim/BezierSpline.h"
#include "engine/anim/BezierWalker.h"
#include "engine/camerarig/VirtualCamera.h"
#include "engine/core/Component.h"

class CameraTravel : public engine::Component {
public:
    struct Travel {
        engine::Handle<engine::BezierSpline> spline;
        float speed = 0;
        void Fields(engine::FieldVisitor& v) {
            v("spline", spline);
            v("speed", speed);
        }
    };

    engine::Handle<engine::Transform> finishCamParent;
    engine::Handle<engine::VirtualCamera> virtualCamera;
    engine::Handle<engine::Transform> lookAtPoint;
    engine::Handle<engine::BezierWalker> bezierWalker;
    std::vector<Travel> travels;
    std::vector<Travel> availableTravels;
    int randomIndex = 0;
    engine::Vector3 lastPointPos{0};
    bool animationActive = false;
    float distance = 0;

    // Keeps the travels whose flag is set; flags past the last travel are ignored (with a log line).
    void Set_AvailableTravels(const std::vector<uint8_t>& flags);
    void Initialize();
    void Step();
    // Outranks every camera and starts a random allowed travel from its start; without one, logs and
    // does nothing.
    void StartTraveling();
    void EnableSplines(bool state);
    void StopTraveling();

    void Fields(engine::FieldVisitor& v) override;
};
