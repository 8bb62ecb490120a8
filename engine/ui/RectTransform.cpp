/*
 * Derives an element's size and local position from its anchors and its parent's rectangle, and
 * writes the position to the transform. rect() is computed on demand up the parent chain, while
 * the transform is current only after a placement, so the world queries call Apply first. The
 * setters change the anchor fields and then place again.
 */
#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace engine::ui {

void RectOffset::Fields(FieldVisitor& v) {
    v("left", left);
    v("right", right);
    v("top", top);
    v("bottom", bottom);
}

void RectTransform::Fields(FieldVisitor& v) {
    v("anchorMin", anchorMin);
    v("anchorMax", anchorMax);
    v("pivot", pivot);
    v("anchoredPosition", anchoredPosition);
    v("sizeDelta", sizeDelta);
}

RectTransform* RectTransform::parentRect() const {
    Transform* p = transform() ? transform()->parent() : nullptr;
    return p ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::rect() const {
    Vector2 size = sizeDelta;
    // Anchors that are apart add a share of the parent's size. With anchors 0 and 1, sizeDelta -20
    // and a parent 200 wide, the width is 180; a pivot of 0.5 puts the left edge at -90.
    if (RectTransform* parent = parentRect()) size += (anchorMax - anchorMin) * parent->rect().size();
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void RectTransform::ApplySelf() {
    Vector3 local = transform()->localPosition();
    if (RectTransform* parent = parentRect()) {
        Rect pr = parent->rect();
        // When the anchors are apart, the pivot picks the reference point between them.
        Vector2 anchorPoint = anchorMin + (anchorMax - anchorMin) * pivot;
        Vector2 ref = pr.min() + anchorPoint * pr.size();
        local.x = ref.x + anchoredPosition.x;
        local.y = ref.y + anchoredPosition.y;
    } else {
        local.x = anchoredPosition.x;
        local.y = anchoredPosition.y;
    }
    transform()->SetLocalPosition(local);
    Vector2 now = rect().size();
    if (now != lastSize_) {
        // lastSize_ starts negative, so the first placement records the size without raising the
        // event.
        bool first = lastSize_.x < 0;
        lastSize_ = now;
        if (!first) onDimensionsChanged.Invoke();
    }
}

void RectTransform::Apply() {
    // The chain is short (interface trees are a handful deep), so placing it from the top each time is cheap.
    if (RectTransform* parent = parentRect()) parent->Apply();
    ApplySelf();
}

void RectTransform::SetLocalPosition(const Vector3& position) {
    // The transform must match the anchors before the difference is taken, or a stale position
    // would be added to the shift. Depth goes straight to the transform, since placement keeps z
    // as it finds it.
    Apply();
    const Vector3 now = transform()->localPosition();
    anchoredPosition += Vector2(position.x - now.x, position.y - now.y);
    transform()->SetLocalPosition({now.x, now.y, position.z});
    Apply();
}

void RectTransform::ApplyHierarchy() {
    Apply();
    // Depth first with an explicit stack: a deep (hostile) scene cannot exhaust the call stack.
    std::vector<Transform*> stack{transform()};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        for (int i = t->childCount() - 1; i >= 0; --i) {
            Transform* child = t->GetChild(i);
            // ApplySelf is enough here: a child is placed before it is pushed, so its parent is
            // already in position.
            if (auto* rt = child->gameObject()->GetComponent<RectTransform>()) rt->ApplySelf();
            stack.push_back(child);
        }
    }
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) {
    Apply();
    Rect r = rect();
    const Transform* t = transform();
    corners[0] = t->TransformPoint({r.xMin(), r.yMin(), 0});
    corners[1] = t->TransformPoint({r.xMin(), r.yMax(), 0});
    corners[2] = t->TransformPoint({r.xMax(), r.yMax(), 0});
    corners[3] = t->TransformPoint({r.xMax(), r.yMin(), 0});
}

Vector2 RectTransform::WorldToLocal(const Vector2& point) {
    Apply();
    Vector3 local = transform()->InverseTransformPoint({point.x, point.y, 0});
    return {local.x, local.y};
}

bool RectTransform::ContainsWorldPoint(const Vector2& point) {
    Vector3 s = transform()->lossyScale();
    if (s.x == 0 || s.y == 0) return false;  // a collapsed element covers nothing
    return rect().Contains(WorldToLocal(point));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = axis == Axis::Horizontal ? 0 : 1;
    float parentSize = parentRect() ? parentRect()->rect().size()[i] : 0;
    // Solves rect() for sizeDelta: a size of 150 with anchors 0 and 1 in a parent of 200 gives
    // -50.
    sizeDelta[i] = size - (anchorMax[i] - anchorMin[i]) * parentSize;
    Apply();
}

void RectTransform::SetInsetAndSize(Axis axis, float inset, float size) {
    int i = axis == Axis::Horizontal ? 0 : 1;
    // Horizontal insets run from the left edge, vertical ones from the top edge.
    float edge = axis == Axis::Horizontal ? 0.0f : 1.0f;
    // With both anchors on one edge the parent's size drops out, and sizeDelta is the whole size.
    anchorMin[i] = anchorMax[i] = edge;
    sizeDelta[i] = size;
    // The position refers to the pivot, and y grows upwards. Inset 10, size 40 and pivot 0.5 give
    // 30 horizontally and -30 vertically.
    anchoredPosition[i] = axis == Axis::Horizontal ? inset + size * pivot[i] : -inset - size * (1 - pivot[i]);
    Apply();
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
    Apply();
}

ENGINE_REGISTER_AS(engine::Component, RectTransform, "RectTransform")

}  // namespace engine::ui
