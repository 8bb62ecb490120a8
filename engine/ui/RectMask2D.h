#pragma once
// Clips the elements below it to its rectangle, for drawing and for pointer hits (scroll views' viewports).

#include "engine/core/Component.h"

namespace engine::ui {

class RectMask2D : public Component {
public:
    // Whether a screen point lies inside every live mask above `object` (the object itself included).
    static bool PassesMasks(const GameObject* object, const Vector2& point);
};

}  // namespace engine::ui
