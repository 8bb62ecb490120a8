#pragma once
// A value between a minimum and a maximum, shown by a fill and a handle and set by pressing or dragging
// along the slider's rectangle.

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class RectTransform;

class Slider : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Direction direction = Direction::LeftToRight;
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;

    float value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float normalizedValue() const;
    void SetNormalizedValue(float value);

    RectTransform* fillRect() const { return fillRect_.get(); }
    RectTransform* handleRect() const { return handleRect_.get(); }
    void SetFillRect(RectTransform* r) { fillRect_ = Handle<RectTransform>(r); }
    void SetHandleRect(RectTransform* r) { handleRect_ = Handle<RectTransform>(r); }

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

private:
    float ClampValue(float v) const;
    void UpdateVisuals();
    void UpdateFromPointer(const PointerEventData& data);

    float value_ = 0;
    Handle<RectTransform> fillRect_, handleRect_;
};

}  // namespace engine::ui
