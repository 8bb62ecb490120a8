#include "apps/zorvanti/ScreenName.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "meta/demo/Menu_Manager.h"
#include "meta/download/AssetBundleDownloader.h"
#include "meta/menus/MenuBase.h"
#include "meta/menus/MenuBase_Manager.h"
#include "meta/menus/Popup.h"
#include "meta/screens/MenuBase_RaceResult.h"
#include "race/gameplay/RaceGameplay_RuntimeData.h"
#include "race/race/RaceManager.h"
#include "toolkit/ui_utils/CanvasController.h"

namespace {

// A page the menu shows or hides through its controller: by its canvas, else by its canvas group.
bool Shown(const CanvasController* page) {
    if (!page) return true;
    if (page->canvas) return page->canvas->enabled();
    return !page->canvasGroup || page->canvasGroup->alpha > 0;
}

}  // namespace

namespace screen_name {

engine::GameObject* ServicePanel() {
    engine::Scene* kept = engine::SceneManager::DontDestroyOnLoadScene();
    if (!kept) return nullptr;
    for (engine::GameObject* go : kept->GetRootGameObjects())
        if (go && go->name() == "Service Panel" && go->activeInHierarchy()) return go;
    return nullptr;
}

engine::GameObject* DownloadPopup() {
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
        engine::Scene* scene = engine::SceneManager::GetSceneAt(i);
        if (!scene) continue;
        for (engine::GameObject* go : scene->GetRootGameObjects())
            if (go && go->activeInHierarchy() && go->GetComponent<AssetBundleDownloader>()) return go;
    }
    return nullptr;
}

std::string ServicePanelTitle(engine::GameObject* panel) {
    engine::Transform* title = panel ? panel->transform()->Find("Title") : nullptr;
    engine::Transform* label = title ? title->Find("Label") : nullptr;
    auto* text = label ? label->gameObject()->GetComponent<engine::ui::Text>() : nullptr;
    return text ? text->text() : std::string();
}

std::string Current() {
    if (engine::GameObject* panel = ServicePanel()) return "service panel '" + ServicePanelTitle(panel) + "'";
    if (Popup* popup = Popup::instance.get(); popup && popup->isOpen()) return "popup";
    if (DownloadPopup()) return "download popup";
    // The menus' screens come over a race too: its loading screen before, its result screen after.
    if (MenuBase_Manager* menus = MenuBase_Manager::instance.get(); menus && !menus->activeMenus.empty())
        if (MenuBase* top = menus->activeMenus.back().get()) {
            // The result screen comes in over the finished race: until its buttons open, the player sees the
            // race's end.
            const auto* result = dynamic_cast<const MenuBase_RaceResult*>(top);
            if (result && RaceManager::instance && result->timer < result->enableButtonTime) return "race end";
            return top->MenuName();
        }
    if (RaceManager* race = RaceManager::instance) {
        if (!race->activated) return "race loading";
        if (race->isPaused) return "race paused";
        const RaceGameplay_RuntimeData* rt = RaceGameplay_RuntimeData::instance;
        return rt && rt->playerReachedEnd ? "race end" : "race";
    }
    // The stand-alone menu: hidden while the race it asked for loads, else its open page, else (the garage
    // loading, or no page open) the menu.
    if (Menu_Manager* demo = Menu_Manager::instance.get()) {
        if (!Shown(demo->menuGroup.get())) return "race loading";
        const Menu_Page* page = demo->currentCanvasOpened.get();
        return page && page->gameObject()->activeInHierarchy() && Shown(page->canvasController.get())
                   ? "demo " + page->gameObject()->name()
                   : "demo menu";
    }
    return "boot";
}

}  // namespace screen_name
