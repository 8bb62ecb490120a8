#pragma once
// A boot scene's menus in miniature: the menu manager with named screens (each its own object and
// canvas), and the popup with its texts, Cancel button and video badge under a canvas controller; log
// lines kept for the checks.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "meta/menus/MenuBase.h"
#include "meta/menus/MenuBase_Manager.h"
#include "meta/menus/Popup.h"
#include "tests/support/TestSupport.h"
#include "toolkit/debuglog/DebugLog_Config.h"
#include "toolkit/ui_utils/CanvasController.h"

namespace menus_testing {

// A screen that counts its frames, as the screens with a per-frame step do.
class CountingMenu : public MenuBase {
public:
    int frames = 0;
    void Update() override { ++frames; }
};

class MenusTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        logConfig.logInBuilds = true;
        DebugLog_Config::instance = &logConfig;
        engine::SceneManager::CreateScene("Meta");
        manager = engine::GameObject::Create("Menus")->AddComponent<MenuBase_Manager>();
    }
    void TearDown() override {
        DebugLog_Config::instance = nullptr;
        EngineTest::TearDown();
    }

    CountingMenu* AddMenu(const std::string& name) {
        engine::GameObject* go = engine::GameObject::Create("Menu " + name);
        auto* c = go->AddComponent<engine::ui::Canvas>();
        auto* menu = go->AddComponent<CountingMenu>();
        menu->mainGO = engine::Handle<engine::GameObject>(go);
        menu->canvas = engine::Handle<engine::ui::Canvas>(c);
        menu->menuName = name;
        menu->Hide();
        manager->allMenus.emplace_back(menu);
        return menu;
    }
    std::vector<std::string> Stack() const {
        std::vector<std::string> names;
        for (auto& m : manager->activeMenus) names.push_back(m ? m->MenuName() : "<gone>");
        return names;
    }
    static bool Shown(const MenuBase* m) { return m->mainGO->activeSelf() && m->canvas->enabled(); }

    // The popup as the boot scene holds it: a canvas under a canvas controller, three texts, the Cancel
    // button and the video badge.
    Popup* AddPopup() {
        engine::GameObject* go = engine::GameObject::Create("Popup");
        auto* c = go->AddComponent<engine::ui::Canvas>();
        auto* controller = go->AddComponent<CanvasController>();
        controller->canvas = engine::Handle<engine::ui::Canvas>(c);
        popup = go->AddComponent<Popup>();
        popup->canvasController = engine::Handle<CanvasController>(controller);
        auto text = [go](const char* name) {
            return engine::Handle<engine::ui::Text>(
                engine::GameObject::Create(name, go->transform())->AddComponent<engine::ui::Text>());
        };
        popup->titleText = text("Title");
        popup->bodyText = text("Body");
        popup->okButtonText = text("Ok");
        popup->cancelButton = engine::Handle<engine::GameObject>(engine::GameObject::Create("Cancel", go->transform()));
        popup->adImage = engine::Handle<engine::GameObject>(engine::GameObject::Create("Video", go->transform()));
        controller->Define_CanvasState(false);
        return popup;
    }
    bool PopupShown() const { return popup->canvasController->canvas->enabled(); }

    DebugLog_Config logConfig;
    MenuBase_Manager* manager = nullptr;
    Popup* popup = nullptr;
};

}  // namespace menus_testing
