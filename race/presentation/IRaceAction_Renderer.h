#pragma once
// One group of culled props, a race action: its renderers and the state they start a race in.
#include <vector>

#include "engine/core/Object.h"
#include "race/presentation/RaceAction.h"

namespace engine {
class MeshRenderer;
}

class IRaceAction_Renderer : public RaceAction {
public:
    std::vector<engine::Handle<engine::MeshRenderer>> meshRenderers;
    bool initializedEnable = false;
};
