#pragma once
// Tells whether the pointer is over any interface graphic of a set of ray casters (so taps on menus do
// not also reach the scene below).

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"

class UITouchDetector : public engine::Component {
public:
    std::vector<engine::Handle<engine::ui::GraphicRaycaster>> graphicRaycaster;
    engine::Handle<engine::ui::EventSystem> eventSystem;
    engine::ui::PointerEventData pointerEventData;

    void Fields(engine::FieldVisitor& v) override { v("graphicRaycaster", graphicRaycaster); }
    void Awake() override;
    bool CheckGraphicRaycaster();
};
