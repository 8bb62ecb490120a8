#pragma once
// The options page's layout: input-mode buttons, switches, volume sliders, graphics presets, the frame-rate,
// quality, shadow and language lists and the render-scale slider, each under its caption in the current
// language and bound to its operation of the page's manager. The page owns the two button backgrounds it
// shows (selected and not).

#include <memory>

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine
class Options_Manager;

class OptionsPage {
public:
    static constexpr float kWidth = 480, kHeight = 360;

    OptionsPage();
    ~OptionsPage();

    // Builds the page under `parent` (a canvas or a rectangle of one), inactive until shown; the page's
    // sprites live as long as this object.
    Options_Manager* Build(engine::GameObject* parent);

private:
    std::unique_ptr<engine::Sprite> selected_, unselected_, icon0_, icon1_;
};
