/*
 * Pointer positions become a fraction along the slider's rectangle, then a value between the two
 * limits, and finally anchors on the fill and handle. Presses and drags go through the same path
 * as SetValue, so clamping, rounding and the change event apply to them too. The visuals are
 * computed back from the stored value, which lets the handle snap when `wholeNumbers` is set.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Slider::Fields(FieldVisitor& v) {
    Selectable::Fields(v);
    v("direction", direction);
    v("minValue", minValue);
    v("maxValue", maxValue);
    v("wholeNumbers", wholeNumbers);
    v("value", value_);
    v("fillRect", fillRect_);
    v("handleRect", handleRect_);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

float Slider::ClampValue(float v) const {
    // The limits may be given in descending order; std::clamp needs them sorted.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
    v = ClampValue(v);
    // Compared after clamping, so dragging on beyond an end raises no further events.
    if (v == value_) return;
    value_ = v;
    UpdateVisuals();
    onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) {
    // There is no equality check here, so the fill and handle are refreshed even when the value
    // stays the same.
    value_ = ClampValue(v);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // Equal limits would divide by zero.
    if (maxValue == minValue) return 0;
    // Descending limits work because both differences change sign: from 10 to 0, the value 7.5
    // gives -2.5 / -10 = 0.25. The clamp covers limits that were changed after the value was
    // stored.
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float n) { SetValue(minValue + (maxValue - minValue) * std::clamp(n, 0.0f, 1.0f)); }

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
    bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    if (RectTransform* fill = fillRect()) {
        Vector2 min{0, 0}, max{1, 1};
        // At n = 0.25 a reversed fill spans 0.75 to 1 of its parent, a normal one 0 to 0.25.
        if (reversed) min[axis] = 1 - n;
        else max[axis] = n;
        fill->anchorMin = min;
        fill->anchorMax = max;
        fill->Apply();
    }
    if (RectTransform* handle = handleRect()) {
        Vector2 min{0, 0}, max{1, 1};
        // Both anchors meet at one point on the slide axis, so the handle moves without stretching
        // along it; across the axis it spans its parent.
        min[axis] = max[axis] = reversed ? 1 - n : n;
        handle->anchorMin = min;
        handle->anchorMax = max;
        handle->Apply();
    }
}

void Slider::UpdateFromPointer(const PointerEventData& data) {
    auto* rt = GetComponent<RectTransform>();
    if (!rt || !IsInteractable()) return;
    int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
    bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    Rect r = rt->rect();
    Vector2 local = rt->WorldToLocal(data.position);
    float size = r.size()[axis];
    if (size <= 0) return;
    // With a rectangle from -100 to 100, a pointer at local 50 gives 150 / 200 = 0.75, or 0.25
    // when reversed. Pointers outside the rectangle stick to the nearer end.
    float n = std::clamp((local[axis] - r.min()[axis]) / size, 0.0f, 1.0f);
    SetNormalizedValue(reversed ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& data) {
    // The base call comes first so that the pressed state is already set when value listeners run.
    Selectable::OnPointerDown(data);
    UpdateFromPointer(data);
}

void Slider::OnDrag(PointerEventData& data) { UpdateFromPointer(data); }

ENGINE_REGISTER_AS(engine::Component, Slider, "Slider")

}  // namespace engine::ui
