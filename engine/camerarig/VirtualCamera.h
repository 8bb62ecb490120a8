#pragma once
// One virtual camera: a pose the view may take, made of a body (where it stands: a follow offset or a
// dolly track), an aim (a composer that keeps the look-at target at a place on screen), a lens with an
// optional follow zoom, and noise. The highest-priority enabled camera is the live one; a camera brain on
// the real camera follows it. Its parts are components on its object, each optional.

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/camerarig/CameraState.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

struct LensSettings {
    float fieldOfView = 40;
    // Roll, degrees.
    float dutch = 0;
    void Fields(FieldVisitor& v);
};

class VirtualCamera : public Component {
public:
    // The top value a priority can take, for cameras that must outrank every other.
    static constexpr int64_t kTopPriority = std::numeric_limits<int64_t>::max();

    int64_t priority = 10;
    Handle<Transform> follow;
    Handle<Transform> lookAt;
    LensSettings lens;

    // Runs the body, aim, zoom and noise for `deltaTime` seconds: the body and aim move this camera's own
    // object, the zoom and noise only the state.
    void UpdateCameraState(float deltaTime);
    // The pose of the last update (or of the object as it stands, before any).
    CameraState state() const;
    // The field of view the follow zoom chose in the last update, or the lens's.
    float zoomedFieldOfView() const { return state_.fieldOfView; }

    // Every enabled virtual camera on an active object, in the order they were enabled.
    static const std::vector<VirtualCamera*>& All();
    // The camera that is live now: the highest priority; on a tie, the last enabled.
    static VirtualCamera* Live();

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    CameraState state_;
    uint64_t enableStamp_ = 0;
    bool updated_ = false;
};

}  // namespace engine
