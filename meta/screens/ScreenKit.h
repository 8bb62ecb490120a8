#pragma once
// The pieces the screen layouts are made of: a screen root (a full-screen rectangle with a canvas of its
// own, so one screen is switched off without the others), buttons of the game's button class, and labels
// that show a text code in the current language.

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/ui/UiBuild.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Canvas;
class CanvasGroup;
}  // namespace engine::ui
class CustomButton_Controller;
class FlashTween;
class MenuBase;
class Text_Controller;

namespace screens {

// The screen's root under the menu canvas, hidden until the menu stack shows it.
engine::GameObject* ScreenRoot(engine::GameObject* menuCanvas, const std::string& name);
// Gives the menu its name, root object and canvas, and hides it.
void Register(MenuBase* menu, const std::string& name);
// A coloured face with the game's button on it, raising `click` with the menu's click sound ("UI (Menu)" /
// "Click"); `label` (a text code) is shown on it.
CustomButton_Controller* Button(engine::GameObject* parent, const std::string& name, engine::ui::Share share,
                                engine::Color color, const std::string& label, engine::Delegate<void()> click);
// A label showing a text code.
Text_Controller* CodeLabel(engine::GameObject* parent, const std::string& name, engine::ui::Share share, int size,
                           const std::string& code = {});
// A canvas group on a new area; `alpha` to start with.
engine::ui::CanvasGroup* Group(engine::GameObject* parent, const std::string& name, engine::ui::Share share,
                               float alpha = 1);

// The blocking overlay a screen shows while it loads or leaves; hidden to start with.
engine::ui::CanvasGroup* Overlay(engine::GameObject* root);
// A white flash over the whole of `parent`, stepped by the screen that plays it.
FlashTween* Flash(engine::GameObject* parent);

}  // namespace screens
