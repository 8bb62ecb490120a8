#pragma once
// Base of the interactive elements (button, dropdown, slider): whether it takes input, and the tint of
// its target graphic for normal, hovered, pressed and disabled looks.

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {

class Graphic;

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    void Fields(FieldVisitor& v);
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;

    void Fields(FieldVisitor& v) override;
    void OnEnable() override { UpdateLook(); }
    void OnDisable() override;

    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* g);
    // Its own switch and every canvas group above it.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_ && IsInteractable(); }
    bool isHovered() const { return hovered_; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

    void UpdateLook();

private:
    Handle<Graphic> targetGraphic_;
    bool pressed_ = false, hovered_ = false;
};

}  // namespace engine::ui
