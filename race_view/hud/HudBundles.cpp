/*
 * Pairs HUD bundles with the scenes that need them and reads that table both ways.
 * Return_Droppable goes from bundle to scene, to hold back a bundle still in use; the unload
 * handler goes from scene to bundle, to release it.
 */
#include "race_view/hud/HudBundles.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "race_view/hud/RaceHud_Manager.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/sceneloader/SceneLoader_System.h"

namespace {
struct BundleScene {
    const char* bundle;
    const char* scene;
};
constexpr BundleScene kScenes[] = {
    {RaceHud_Manager::ASSET_BUNDLE_NAME, RaceHud_Manager::SCENE_NAME},
    {RaceHud_Manager::TUTORIAL_BUNDLE_NAME, RaceHud_Manager::TUTORIAL_SCENE_NAME},
};

const BundleScene* SceneOf(const std::string& bundle) {
    auto it = std::find_if(std::begin(kScenes), std::end(kScenes), [&](auto& b) { return bundle == b.bundle; });
    return it == std::end(kScenes) ? nullptr : &*it;
}
}  // namespace

std::vector<std::string> HudBundles::Return_Droppable(const std::vector<std::string>& names) {
    std::vector<std::string> out;
    for (const std::string& name : names) {
        const BundleScene* made = SceneOf(name);
        // A name outside the table has no scene to protect, so it counts as droppable.
        if (!made || !SceneLoader_System::Return_IsSceneLoaded(made->scene)) out.push_back(name);
    }
    return out;
}

void HudBundles::ReleaseWithScenes() {
    auto& unloaded = engine::SceneManager::sceneUnloaded();
    // Removing first keeps a repeated call from adding a second handler, which would run the
    // release check twice per unload.
    unloaded.Remove(&HudBundles::OnSceneUnloaded);
    unloaded.Add(&HudBundles::OnSceneUnloaded);
}

void HudBundles::OnSceneUnloaded(engine::Scene* scene) {
    if (!scene) return;
    for (const BundleScene& b : kScenes)
        // Runs on alone: the bundle's objects go now, its record a frame later.
        if (scene->name() == b.scene && AssetBundles_System::Return_Reference(b.bundle))
            AssetBundles_System::Unload_AssetBundle(b.bundle);
}
