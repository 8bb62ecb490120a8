#pragma once
// Finds the graphics of its canvas under a screen point, front first. Graphics under a nested canvas
// with a ray caster of its own are left to that one.

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

class Canvas;
class Graphic;

class GraphicRaycaster : public Component {
public:
    bool ignoreReversedGraphics = true;

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    Canvas* canvas() const;
    // Appends the hits at `data.position`, each with its canvas's sorting order and draw depth.
    void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results);

    // The graphics below `root` in draw order, stopping at nested canvases when `stopAtRaycasters` and
    // that canvas has its own ray caster.
    static void CollectGraphics(GameObject* root, std::vector<Graphic*>& out, bool stopAtRaycasters);
    static const std::vector<GraphicRaycaster*>& all();
};

}  // namespace engine::ui
