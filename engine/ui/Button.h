#pragma once
// A plain clickable element: raises `onClick` when a press and release land on it while it is
// interactable.

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;
    void OnPointerClick(PointerEventData& data) override;
};

}  // namespace engine::ui
