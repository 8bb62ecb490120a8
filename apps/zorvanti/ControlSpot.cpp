/*
 * Measures a live control's rectangle after the canvases have been brought up to date, so the
 * point matches the current layout.
 */
#include "apps/zorvanti/ControlSpot.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace control_spot {

std::optional<engine::Vector2> Centre(const engine::Component* control) {
    if (!control || !control->gameObject() || !control->gameObject()->activeInHierarchy()) return std::nullopt;
    auto* rect = control->gameObject()->GetComponent<engine::ui::RectTransform>();
    if (!rect) return std::nullopt;
    engine::ui::Canvas::ForceUpdateCanvases();
    engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    // Corners 0 and 2 lie diagonally opposite: (100, 40) and (300, 80) give (200, 60).
    return engine::Vector2{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

}  // namespace control_spot
