/*
 * Pointer events set the pressed and hovered flags, and each change recolours the target graphic
 * from those flags and the interactable state. The look is recomputed only in UpdateLook, which
 * runs here on pointer events, enabling and disabling. A change to `interactable`, `colors` or a
 * canvas group therefore shows at the next such call.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

void ColorBlock::Fields(FieldVisitor& v) {
    v("normalColor", normalColor);
    v("highlightedColor", highlightedColor);
    v("pressedColor", pressedColor);
    v("disabledColor", disabledColor);
}

void Selectable::Fields(FieldVisitor& v) {
    v("interactable", interactable);
    v("transition", transition);
    v("colors", colors);
    v("targetGraphic", targetGraphic_);
}

// Without an explicit target, the Graphic on the same object is looked up afresh on each call.
Graphic* Selectable::targetGraphic() const { return targetGraphic_ ? targetGraphic_.get() : GetComponent<Graphic>(); }

void Selectable::SetTargetGraphic(Graphic* g) { targetGraphic_ = Handle<Graphic>(g); }

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(gameObject()); }

void Selectable::OnDisable() {
    // Both flags are dropped so that enabling the element again does not bring back an old press
    // or hover.
    pressed_ = hovered_ = false;
    UpdateLook();
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    UpdateLook();
}

void Selectable::OnPointerUp(PointerEventData&) {
    // A release counts even when input is off; otherwise an element switched off during a press
    // would stay pressed.
    pressed_ = false;
    UpdateLook();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
    UpdateLook();
}

void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
    UpdateLook();
}

void Selectable::UpdateLook() {
    Graphic* g = targetGraphic();
    if (!g || transition != Transition::ColorTint) return;
    // The order is the precedence: disabled, pressed, hovered, normal. Only `tint` is written, so
    // the graphic keeps its own colour.
    if (!IsInteractable()) g->tint = colors.disabledColor;
    else if (pressed_) g->tint = colors.pressedColor;
    else if (hovered_) g->tint = colors.highlightedColor;
    else g->tint = colors.normalColor;
}

}  // namespace engine::ui
