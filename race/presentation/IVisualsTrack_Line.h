#pragma once
// A guide line of a track; the race switches its main line renderer.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class LineRenderer;
}

class IVisualsTrack_Line : public engine::Component {
public:
    engine::Handle<engine::LineRenderer> mainLineRenderer;
};
