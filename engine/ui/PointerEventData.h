#pragma once
// One pointer (the mouse or a finger) as the interface's events see it: where it is, where it was
// pressed, what it is over, pressing and dragging, and what was hit.

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Graphic;
class GraphicRaycaster;

struct RaycastResult {
    Handle<GameObject> gameObject;
    Graphic* graphic = nullptr;
    GraphicRaycaster* module = nullptr;
    int sortingOrder = 0;
    int depth = 0;
    Vector2 screenPosition{0, 0};
    bool isValid() const { return static_cast<bool>(gameObject); }
};

struct PointerEventData {
    enum class InputButton { Left, Right, Middle };

    int pointerId = 0;
    InputButton button = InputButton::Left;
    Vector2 position{0, 0};
    Vector2 delta{0, 0};
    Vector2 pressPosition{0, 0};
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Handle<GameObject> pointerEnter;
    Handle<GameObject> pointerPress;
    Handle<GameObject> rawPointerPress;
    Handle<GameObject> pointerDrag;
    bool eligibleForClick = false;
    bool dragging = false;
    int clickCount = 0;
    bool used = false;

    void Use() { used = true; }
};

}  // namespace engine::ui
