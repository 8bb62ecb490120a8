#pragma once
// An on/off switch: a click flips it and raises `onValueChanged`; its mark graphic shows while it is on.

#include "engine/core/Event.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Event<bool> onValueChanged;

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;

    bool isOn() const { return isOn_; }
    // Raises the event when the state changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    // The graphic shown while on (the check mark or the knob).
    Graphic* graphic() const { return graphic_.get(); }
    void SetGraphic(Graphic* g);

    void OnPointerClick(PointerEventData& data) override;

private:
    void UpdateMark();
    bool isOn_ = false;
    Handle<Graphic> graphic_;
};

}  // namespace engine::ui
