/*
 * Resolves a text path to a live gameplay prop and stores it in colProp. The search runs once, in
 * Awake, so a prop that appears later is not picked up.
 */
#include "race_view/scenery/PropVisualsLink.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "race/race/ColProp.h"
#include "race/race/GameplayColProp_Controller.h"

ENGINE_REGISTER(engine::Component, PropVisualsLink)

namespace {
GameplayColProp_Controller* FindProp(const std::string& path) {
    // "Track/Props/Cone" splits into the root "Track" and the child path "Props/Cone". Without a
    // slash, substr takes the whole text as the root's name and the root object itself is the
    // target.
    const size_t slash = path.find('/');
    const std::string root = path.substr(0, slash);
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
        engine::Scene* scene = engine::SceneManager::GetSceneAt(i);
        if (!scene) continue;
        for (engine::GameObject* r : scene->GetRootGameObjects()) {
            if (r->name() != root) continue;
            engine::Transform* t = slash == std::string::npos ? r->transform() : r->transform()->Find(path.substr(slash + 1));
            // A root with the right name but no such child, or no controller on it, does not end
            // the search; a later root or scene may still match.
            if (auto* prop = t ? t->gameObject()->GetComponent<GameplayColProp_Controller>() : nullptr) return prop;
        }
    }
    return nullptr;
}
}  // namespace

void PropVisualsLink::Awake() {
    // An unset hub or path ends quietly, while a path that finds nothing logs a warning and leaves
    // the hub's handle as it was.
    if (!colProp || gameplayProp.empty()) return;
    if (GameplayColProp_Controller* prop = FindProp(gameplayProp))
        colProp->gameplayColProp = engine::Handle<GameplayColProp_Controller>(prop);
    else
        engine::Log::Warning("Prop visuals '" + gameObject()->name() + "': no gameplay prop at '" + gameplayProp + "'");
}

void PropVisualsLink::Fields(engine::FieldVisitor& v) {
    v("gameplayProp", gameplayProp);
    v("colProp", colProp);
}
