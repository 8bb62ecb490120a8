#pragma once
// One loaded track scene of the world visuals, as the warm-up reads it: the track in both directions, its
// culled props, its level-of-detail groups and the camera's look points.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class LODGroup;
class Transform;
}  // namespace engine
class ITriggerCulling_System;
class IVisualsTrack_Controller;

class IRaceVisuals_SceneReferences : public engine::Component {
public:
    engine::Handle<IVisualsTrack_Controller> track;
    engine::Handle<IVisualsTrack_Controller> trackInverse;
    engine::Handle<ITriggerCulling_System> triggerCulling_System;
    std::vector<engine::Handle<engine::LODGroup>> lodGroups;
    std::vector<engine::Handle<engine::Transform>> lookZones;
};
