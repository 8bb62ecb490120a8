#pragma once
// Shows or hides a whole page: its canvas (or else its canvas group) and a list of behaviours with it.

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

class CanvasController : public engine::Component {
public:
    engine::Handle<engine::ui::Canvas> canvas;
    engine::Handle<engine::ui::CanvasGroup> canvasGroup;
    std::vector<engine::Handle<engine::Component>> components;

    void Fields(engine::FieldVisitor& v) override;
    void Define_CanvasState(bool state);
    void CanvasStateOn() { Define_CanvasState(true); }
    void CanvasStateFalse() { Define_CanvasState(false); }
    // Fills `components` with every behaviour on this object and below it.
    void GetAllChildrenBehaviours();
};
