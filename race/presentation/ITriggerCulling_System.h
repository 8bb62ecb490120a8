#pragma once
// A track scene's culled props: the groups always shown and the groups shown along the way, per direction.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class IRaceAction_Renderer;

class ITriggerCulling_System : public engine::Component {
public:
    std::vector<engine::Handle<IRaceAction_Renderer>> raceAction_Renderers;
    engine::Handle<IRaceAction_Renderer> alwaysVisible;
    std::vector<engine::Handle<IRaceAction_Renderer>> inverseRaceAction_Renderers;
    engine::Handle<IRaceAction_Renderer> inverseAlwaysVisible;
};
