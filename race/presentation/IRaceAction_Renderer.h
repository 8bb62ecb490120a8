#pragma once
// One group of culled props: its renderers and the state they start a race in.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class MeshRenderer;
}

class IRaceAction_Renderer : public engine::Component {
public:
    std::vector<engine::Handle<engine::MeshRenderer>> meshRenderers;
    bool initializedEnable = false;
};
