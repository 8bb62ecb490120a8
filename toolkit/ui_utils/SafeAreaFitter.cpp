/*
 * Turns the safe area into the rectangle's anchors, using the object's own rectangle when none is
 * assigned.
 */
#include "toolkit/ui_utils/SafeAreaFitter.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Display.h"

void SafeAreaFitter::Fields(engine::FieldVisitor& v) { v("rect", rect); }

void SafeAreaFitter::Awake() {
    engine::ui::RectTransform* r = rect ? rect.get() : GetComponent<engine::ui::RectTransform>();
    if (!r) return;
    engine::ui::Rect area = engine::ui::Display::safeArea();
    float w = float(engine::ui::Display::width()), h = float(engine::ui::Display::height());
    // Anchors are fractions of the screen: a safe area from 100 to 1900 on a height of 2000 gives
    // 0.05 and 0.95.
    r->anchorMin = {area.xMin() / w, area.yMin() / h};
    r->anchorMax = {area.xMax() / w, area.yMax() / h};
    r->Apply();
}

ENGINE_REGISTER_AS(engine::Component, SafeAreaFitter, "SafeAreaFitter")
