#pragma once
// The meta game's part of the boot scene "Meta": the menu canvas with its input, the menu stack, the
// splash, the single popup, the waiting spinner, the tutorial's arrow and overlay, and the controller
// that runs them. The other screens are laid out by their own module and handed in as `MetaScreens`,
// whose `AddScreens` puts them on the same canvas and stack.

#include <functional>
#include <string>

#include "engine/core/Fields.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
class MenuBase_Manager;
class Meta_Manager;
class MetaScreens;

class MetaBootScene {
public:
    static constexpr const char* kCanvasName = "Menu Canvas";
    static constexpr int kReferenceWidth = 1920, kReferenceHeight = 1080;
    // The menus come over a race (its loading screen before, its result after), so they sort above the
    // race's HUD and its letterbox bars; the popups, the spinner and the tutorial's highlights sort above them.
    static constexpr int kCanvasSortingOrder = 10;

    // What the boot scene is not to hold in its code: the publisher's privacy and terms addresses.
    struct Settings {
        std::string privacyPolicyUrl;
        std::string termsUrl;
        void Fields(engine::FieldVisitor& v) {
            v("privacyPolicyUrl", privacyPolicyUrl);
            v("termsUrl", termsUrl);
        }
        // From a JSON file of those two names; the defaults (empty, logged) when it cannot be read.
        static Settings Load(const std::string& _path);
    };

    // Lays the screens of the other module out under the canvas and adds them to the stack.
    using AddScreens = std::function<void(engine::GameObject& canvas, MenuBase_Manager& menus)>;

    // Adds the meta game's objects to `scene`; the controller is returned (it starts with the scene).
    static Meta_Manager* Populate(engine::Scene& _scene, const Settings& _settings, MetaScreens* _screens,
                                  const AddScreens& _addScreens = {});
};
