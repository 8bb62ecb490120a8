#pragma once
// The marker over each car of a race, "Race.HUD.Car": a canvas in the scene with the car's health bar, its
// element icon and a model's portrait, which the spawner puts on every car.
#include <memory>

#include "engine/core/GameObject.h"

namespace marker_content {

inline constexpr const char* kTemplateName = "Race.HUD.Car";

std::unique_ptr<engine::GameObject> BuildTemplate();

}  // namespace marker_content
