#pragma once
// The race camera rig's root: the scene camera with its per-layer far clip, the virtual-camera brain and
// the rig's five virtual cameras (race, teleport, impact, initial, destroy).
#include <vector>

#include "engine/anim/BezierSpline.h"
#include "engine/camerarig/CameraBrain.h"
#include "race/presentation/IRaceCamera_References.h"
#include "race_view/camera/VirtualCameraReferences.h"
#include "toolkit/cameras/CameraCullingLayer.h"

// Authored intro data that the camera keeps but does not read.
struct InitialAnimationData {
    struct CamEulerAngles {
        float x = 0, y = 0, z = 0;
        void Fields(engine::FieldVisitor& v) {
            v("x", x);
            v("y", y);
            v("z", z);
        }
    };
    engine::Handle<engine::Transform> container;
    std::vector<engine::Handle<engine::BezierSpline>> paths = std::vector<engine::Handle<engine::BezierSpline>>(3);
    std::vector<CamEulerAngles> cameraEulerAngles;
    std::vector<float> timers{2.35f, 1, 1, 0.9f};
    void Fields(engine::FieldVisitor& v) {
        v("container", container);
        v("paths", paths);
        v("cameraEulerAngles", cameraEulerAngles);
        v("timers", timers);
    }
};

class RaceCamera_References : public IRaceCamera_References {
public:
    engine::Handle<CameraCullingLayer> cameraCullingLayer;
    engine::Handle<engine::CameraBrain> brain;
    engine::Handle<engine::Transform> initialAnimationContainer;
    std::vector<InitialAnimationData> initialAnimationData;

    // The rig that is built now, or none.
    static RaceCamera_References* Current();
    // One of the five cameras as this rig's own class.
    static VirtualCameraReferences* As(const engine::Handle<IVirtualCameraReferences>& camera);

    void Initialize();
    void ActivateBrain() override;
    // The far-clip distances as authored in the template, whatever level was applied since: the base of
    // every race's clipping levels, so levels never compound across races on a reused rig.
    const std::vector<float>& Return_AuthoredCullingDistances() const { return authoredCulling_; }

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;

private:
    std::vector<float> authoredCulling_;
};
