#pragma once
// The camera rig's scene object as the race reads it: the scene camera, the virtual-camera brain and the
// five virtual cameras the race makes live during the warm-up.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
}
class IVirtualCameraReferences;

class IRaceCamera_References : public engine::Component {
public:
    // Set by the rig when it is built; reads as none once the rig is gone.
    static inline engine::Handle<IRaceCamera_References> instance;

    engine::Handle<engine::Camera> sceneCamera;
    engine::Handle<IVirtualCameraReferences> raceVirtualCamera;
    engine::Handle<IVirtualCameraReferences> teleportVirtualCamera;
    engine::Handle<IVirtualCameraReferences> impactVirtualCamera;
    engine::Handle<IVirtualCameraReferences> initialVirtualCamera;
    engine::Handle<IVirtualCameraReferences> destroyVirtualCamera;

    // Switches the virtual-camera brain on.
    virtual void ActivateBrain() = 0;
};
