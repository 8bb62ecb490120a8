/*
 * A click goes through SetIsOn, which stores the state, shows or hides the mark and then notifies
 * listeners.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

void Toggle::Fields(FieldVisitor& v) {
    Selectable::Fields(v);
    v("isOn", isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    UpdateMark();
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    // State and mark are updated before the event, so listeners see the new state.
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    UpdateMark();
}

void Toggle::SetGraphic(Graphic* g) {
    graphic_ = Handle<Graphic>(g);
    UpdateMark();
}

void Toggle::UpdateMark() {
    // The mark is optional; without one only the state changes.
    if (Graphic* g = graphic_.get()) g->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    // A click can arrive while the toggle is disabled or blocked by a canvas group, and is then
    // ignored.
    if (!IsInteractable() || !isActiveAndEnabled()) return;
    SetIsOn(!isOn_);
}

ENGINE_REGISTER_AS(engine::Component, Toggle, "Toggle")

}  // namespace engine::ui
