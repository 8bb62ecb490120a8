#pragma once
// The rectangle of an interface element inside its parent's rectangle: anchors, pivot, anchored position
// and size. It places the object's transform so that world points follow the rectangle.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/UiTypes.h"

namespace engine::ui {

class RectTransform : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};

    // Raised when the rectangle's size differs from the one seen at the last placement.
    Event<> onDimensionsChanged;

    void Fields(FieldVisitor& v) override;
    void Awake() override { Apply(); }

    // The rectangle in its own local space (the pivot at the origin).
    Rect rect() const;
    Vector2 size() const { return rect().size(); }
    // The parent's rectangle, or none when the parent is not an interface element.
    RectTransform* parentRect() const;

    // Places the transform from the anchors (parents first), so world queries read the current layout.
    void Apply();
    // Places this rectangle and every one below it, parents first (the canvas does it before each use).
    void ApplyHierarchy();
    // Lower-left, upper-left, upper-right, lower-right, in world space.
    void GetWorldCorners(Vector3 corners[4]);
    // Whether a world point (screen pixels for overlay canvases) falls in the rectangle.
    bool ContainsWorldPoint(const Vector2& point);
    // A world point in this rectangle's local space (pivot at the origin).
    Vector2 WorldToLocal(const Vector2& point);

    // Moves the element to a local position by shifting its anchored position, so that later placements
    // keep it there (the transform's own position is overwritten by every placement).
    void SetLocalPosition(const Vector3& position);

    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to the parent's left (or top) edge and sets position and size along that axis.
    void SetInsetAndSize(Axis axis, float inset, float size);
    void Stretch();

private:
    void ApplySelf();
    Vector2 lastSize_{-1, -1};
};

}  // namespace engine::ui
