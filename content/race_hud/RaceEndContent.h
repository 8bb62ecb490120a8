#pragma once
// The race HUD's race-end layer: finish text, results panel with the order list and the star bar, result
// texts, model message, continue button, and the tutorial, boss and ladder overlays.
#include "engine/core/GameObject.h"

class Canvas_CinematicEnd;

namespace race_end_content {

// Rows the order list holds: one per car of the largest race.
inline constexpr int kRows = 9;
// Star images per row: six always there, three more for cars of seven stars and up.
inline constexpr int kStarImages = 9;

Canvas_CinematicEnd* BuildLayer(engine::GameObject* parent);

}  // namespace race_end_content
