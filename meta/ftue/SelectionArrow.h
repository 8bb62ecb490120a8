#pragma once
// The tutorial's bobbing arrow: it takes the button it points at as its parent, with a canvas of its own
// drawn above the menus, and bobs up and down (or sideways) around its rest position.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace engine::ui {
class Canvas;
class GraphicRaycaster;
}  // namespace engine::ui

class SelectionArrow : public engine::Component {
public:
    enum class AxisMovement : uint8_t { Vertical = 0, Horizontal = 1, None = 2 };
    static constexpr int kSortingOrder = 20;

    float yScale = 5;
    float xScale = 5;
    float timeScale = 0.2f;
    engine::Handle<engine::Transform> newParent;
    engine::Vector3 p{0, 0, 0};
    bool isInitialized = false;
    AxisMovement movement = AxisMovement::Vertical;
    float t = 0;
    engine::Handle<engine::ui::Canvas> tempCanvas;
    engine::Handle<engine::ui::GraphicRaycaster> tempGraphicRaycaster;

    // Points at `_target`; both fixed values non-zero make them the rest position.
    void Show(engine::GameObject* _target, AxisMovement _movement, float _fixedX, float _fixedY);
    void Hide();

    void Update() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    // Sets the local position; an interface arrow through its rectangle, so the next layout keeps it.
    void Place(const engine::Vector3& local);
};
