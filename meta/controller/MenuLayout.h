#pragma once
// Small helpers that lay the boot scene's menus out in code: rectangles by anchors (shares of the parent)
// with a margin, plain images, texts and buttons.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/UiTypes.h"

namespace engine::ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace menu_layout {

// A child rectangle spanning the shares `min` to `max` of its parent (0 to 1 on each axis, from the
// lower left).
engine::ui::RectTransform* Area(engine::GameObject* parent, const std::string& name, engine::Vector2 min,
                                engine::Vector2 max);
engine::ui::RectTransform* Fill(engine::GameObject* parent, const std::string& name);
engine::ui::Image* Panel(engine::GameObject* parent, const std::string& name, engine::Vector2 min, engine::Vector2 max,
                         engine::Color color);
// A text over the whole of `parent`, centred, that takes no taps.
engine::ui::Text* Label(engine::GameObject* parent, const std::string& name, int fontSize, engine::Color color);
// A coloured button with a centred label showing the text code `textCode` in the player's language.
engine::ui::Button* TextButton(engine::GameObject* parent, const std::string& name, engine::Vector2 min,
                               engine::Vector2 max, engine::Color color, const std::string& textCode, int fontSize);

}  // namespace menu_layout
