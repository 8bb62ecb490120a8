#pragma once
// The free camera's panel in the windowed showcase: in the upper-left corner, the viewpoint and scene
// fields the developer types into (Enter, or a press elsewhere, jumps or switches), shown while the free
// camera is on.

class GodCamera;

namespace engine {
class Scene;
}
namespace engine::ui {
class Canvas;
}

class FreeCameraPanel {
public:
    static constexpr float kWidth = 150, kHeight = 72;
    // Builds the panel in `scene` (with an event system when none runs) and gives its canvas and fields
    // to `god`, which listens to them from then on.
    static engine::ui::Canvas* Build(GodCamera& god, engine::Scene* scene);
};
