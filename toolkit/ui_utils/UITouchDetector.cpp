/*
 * Casts the pointer's current position against each listed ray caster and stops at the first hit.
 */
#include "toolkit/ui_utils/UITouchDetector.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"

void UITouchDetector::Awake() { eventSystem = engine::Handle<engine::ui::EventSystem>(engine::ui::EventSystem::current()); }

bool UITouchDetector::CheckGraphicRaycaster() {
    pointerEventData = {};
    if (eventSystem) pointerEventData.position = eventSystem->pointerPosition();
    // Brings canvases up to date first, so the cast does not test a stale layout. Without an event
    // system the position stays at its default.
    engine::ui::Canvas::ForceUpdateCanvases();
    std::vector<engine::ui::RaycastResult> hits;
    for (auto& r : graphicRaycaster) {
        if (!r) continue;
        r->Raycast(pointerEventData, hits);
        if (!hits.empty()) return true;
    }
    return false;
}

ENGINE_REGISTER_AS(engine::Component, UITouchDetector, "UITouchDetector")
