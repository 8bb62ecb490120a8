#pragma once
// Places a minimap element at a point of its parent (picture units from the parent's centre), keeping an
// interface rectangle, which would otherwise lay it back where it was, in step.
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

void SetMapPosition(engine::Transform* t, engine::Vector2 position);
engine::Vector2 Return_MapPosition(const engine::Transform* t);
