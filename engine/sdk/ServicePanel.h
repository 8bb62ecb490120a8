#pragma once
// A full-screen panel that an online service shows over the game in its window: a backdrop that takes
// every press, a title, and a row of buttons at its foot. The advertisement and the consent form are
// drawn this way. It lives outside the game's scenes and goes with the panel object.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace engine::sdk {

class ServicePanel {
public:
    struct Choice {
        std::string label;
        std::function<void()> onPress;
    };
    // Drawn above every canvas of the game.
    static constexpr int kSortingOrder = 30000;

    ServicePanel(const std::string& title, Color backdrop, std::vector<Choice> choices);
    ~ServicePanel();
    ServicePanel(const ServicePanel&) = delete;
    ServicePanel& operator=(const ServicePanel&) = delete;

    GameObject* root() const { return root_.get(); }
    // The centre of a button in screen pixels (from the lower-left corner), for presses.
    Vector2 ButtonCentre(size_t index) const;
    // Presses a button as the player would (used where no pointer is).
    void Press(size_t index);

private:
    Handle<GameObject> root_;
    std::vector<Choice> choices_;
};

}  // namespace engine::sdk
