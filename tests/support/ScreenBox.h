#pragma once
// Where an interface element stands on the screen, for the picture tests that read its pixels back.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace testing_support {

struct ScreenBox {
    int x0, y0, x1, y1;
};

// The element's rectangle after the layout, in whole pixels from the lower-left corner.
inline ScreenBox ScreenBoxOf(engine::Component* c) {
    engine::ui::Canvas::ForceUpdateCanvases();
    engine::Vector3 k[4];
    c->gameObject()->GetComponent<engine::ui::RectTransform>()->GetWorldCorners(k);
    return {static_cast<int>(k[0].x), static_cast<int>(k[0].y), static_cast<int>(k[2].x), static_cast<int>(k[2].y)};
}

}  // namespace testing_support
