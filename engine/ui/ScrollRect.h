#pragma once
// A scroll view: drags move the content inside the viewport, kept within the content's bounds; the
// normalised position reads and sets where it stands (0 bottom or left, 1 top or right).

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiTypes.h"

namespace engine::ui {

class RectTransform;

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    bool horizontal = true;
    bool vertical = true;
    Event<Vector2> onValueChanged;

    void Fields(FieldVisitor& v) override;

    RectTransform* content() const { return content_.get(); }
    void SetContent(RectTransform* r) { content_ = Handle<RectTransform>(r); }
    // The viewport set, else its own rectangle.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* r) { viewport_ = Handle<RectTransform>(r); }

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 p);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float v);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float v);
    bool dragging() const { return dragging_; }

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

private:
    // The content's rectangle in the viewport's local space, and the viewport's own.
    Rect ContentBounds() const;
    Rect ViewBounds() const;
    void SetAxis(int axis, float value);
    void Clamp();

    Handle<RectTransform> content_, viewport_;
    bool dragging_ = false;
    Vector2 dragStartLocal_{0, 0}, contentStart_{0, 0};
};

}  // namespace engine::ui
