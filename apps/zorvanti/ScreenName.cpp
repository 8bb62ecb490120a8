#include "apps/zorvanti/ScreenName.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "meta/menus/MenuBase.h"
#include "meta/menus/MenuBase_Manager.h"
#include "meta/menus/Popup.h"
#include "race/gameplay/RaceGameplay_RuntimeData.h"
#include "race/race/RaceManager.h"

namespace screen_name {

engine::GameObject* ServicePanel() {
    engine::Scene* kept = engine::SceneManager::DontDestroyOnLoadScene();
    if (!kept) return nullptr;
    for (engine::GameObject* go : kept->GetRootGameObjects())
        if (go && go->name() == "Service Panel" && go->activeInHierarchy()) return go;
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
    // The menus' screens come over a race too: its loading screen before, its result screen after.
    if (MenuBase_Manager* menus = MenuBase_Manager::instance.get(); menus && !menus->activeMenus.empty())
        if (MenuBase* top = menus->activeMenus.back().get()) return top->MenuName();
    if (RaceManager* race = RaceManager::instance) {
        if (!race->activated) return "race loading";
        if (race->isPaused) return "race paused";
        const RaceGameplay_RuntimeData* rt = RaceGameplay_RuntimeData::instance;
        return rt && rt->playerReachedEnd ? "race end" : "race";
    }
    return "boot";
}

}  // namespace screen_name
