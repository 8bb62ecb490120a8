/*
 * Moves the content by changing its anchored position, with all measuring done in the viewport's
 * local space. ContentBounds and ViewBounds feed normalizedPosition, and SetAxis inverts that
 * reading to move the content. Dragging places the content freely first and then clamps it, and
 * listeners hear about a move only if the normalised position changed.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void ScrollRect::Fields(FieldVisitor& v) {
    v("content", content_);
    v("viewport", viewport_);
    v("horizontal", horizontal);
    v("vertical", vertical);
}

RectTransform* ScrollRect::viewport() const { return viewport_ ? viewport_.get() : GetComponent<RectTransform>(); }

Rect ScrollRect::ViewBounds() const { return viewport() ? viewport()->rect() : Rect{}; }

Rect ScrollRect::ContentBounds() const {
    RectTransform* c = content();
    RectTransform* view = viewport();
    if (!c || !view) return {};
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    // Starts inverted so that the first corner replaces both limits. Taking the extremes of all
    // four corners also covers rotated or scaled content.
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const Vector3& w : corners) {
        Vector2 p = view->WorldToLocal({w.x, w.y});
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vector2 ScrollRect::normalizedPosition() const {
    Rect content = ContentBounds(), view = ViewBounds();
    Vector2 out{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        float extra = content.size()[axis] - view.size()[axis];
        if (extra <= 0) {
            // Content that fits has no scroll range, so the answer is one of the two ends,
            // depending on whether it reaches below or left of the view.
            out[axis] = view.min()[axis] > content.min()[axis] ? 1.0f : 0.0f;
            continue;
        }
        // A view from -50 to 50 over content from -250 to 50 has 200 extra, and (-50 + 250) / 200
        // gives 1, the top.
        out[axis] = (view.min()[axis] - content.min()[axis]) / extra;
    }
    return out;
}

void ScrollRect::SetAxis(int axis, float value) {
    RectTransform* c = content();
    if (!c) return;
    Rect content = ContentBounds(), view = ViewBounds();
    float extra = content.size()[axis] - view.size()[axis];
    // This also works when extra is negative: content 60 high in that same view with value 1 gets
    // its lower edge at -10 and its upper edge at 50, flush with the top.
    float wanted = view.min()[axis] - value * extra;
    float offset = wanted - content.min()[axis];
    // Offsets are in the viewport's space; the content's parent is normally the viewport itself.
    c->anchoredPosition[axis] += offset;
    c->Apply();
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    Vector2 before = normalizedPosition();
    SetAxis(0, p.x);
    SetAxis(1, p.y);
    if (normalizedPosition() != before) onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::SetVerticalNormalizedPosition(float v) { SetNormalizedPosition({horizontalNormalizedPosition(), v}); }
void ScrollRect::SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition({v, verticalNormalizedPosition()}); }

void ScrollRect::Clamp() {
    Vector2 n = normalizedPosition();
    Rect content = ContentBounds(), view = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        float extra = content.size()[axis] - view.size()[axis];
        // Content smaller than the view stays at its start; larger content may not leave a gap.
        float target = extra <= 0 ? (axis == 1 ? 1.0f : 0.0f) : std::clamp(n[axis], 0.0f, 1.0f);
        // Fitting content is always placed again, because its normalised reading is only 0 or 1
        // and can't show that it sits off its start.
        if (extra <= 0 || n[axis] != target) SetAxis(axis, target);
    }
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (!content() || !viewport()) return;
    dragging_ = true;
    // Kept in the viewport's space, which stays put while the content moves under the pointer.
    dragStartLocal_ = viewport()->WorldToLocal(data.position);
    contentStart_ = content()->anchoredPosition;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging_ || !content()) return;
    Vector2 before = normalizedPosition();
    Vector2 delta = viewport()->WorldToLocal(data.position) - dragStartLocal_;
    // Each move is computed from the start of the drag, not from the last position, so distance
    // cut off by Clamp is not lost: the content follows again once the pointer returns within
    // range.
    Vector2 pos = contentStart_;
    if (horizontal) pos.x += delta.x;
    if (vertical) pos.y += delta.y;
    content()->anchoredPosition = pos;
    content()->Apply();
    Clamp();
    // Compared after clamping, so a move that Clamp undoes completely raises nothing.
    if (normalizedPosition() != before) onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

ENGINE_REGISTER_AS(engine::Component, ScrollRect, "ScrollRect")

}  // namespace engine::ui
