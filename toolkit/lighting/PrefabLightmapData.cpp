/*
 * Translates an object's own lightmap indices into slots of the global lightmap list and writes
 * those slots to its renderers. Init runs on Awake and, through the subscription OnEnable makes
 * and OnDisable drops, after later scene loads.
 */
#include "toolkit/lighting/PrefabLightmapData.h"

#include <algorithm>

#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/LightmapSettings.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

ENGINE_REGISTER(engine::Component, PrefabLightmapData)

void PrefabLightmapData::Init() {
    if (rendererInfo.empty()) return;
    // Work on a copy; the global list is replaced only at the end, once the renderers have their
    // slots.
    std::vector<engine::LightmapData> maps = engine::LightmapSettings::lightmaps;
    const size_t n = maps.size();
    const bool withDir = lightmapsDir.size() == lightmaps.size();
    std::vector<int> slot(lightmaps.size(), -1);
    for (size_t i = 0; i < lightmaps.size(); ++i) {
        // Only the n slots present before this call are searched. With three global maps and own
        // maps {A, B}, where A sits in slot 1, slot becomes {1, 3}: B is appended behind the
        // existing ones.
        for (size_t j = 0; j < n; ++j)
            if (maps[j].lightmapColor && maps[j].lightmapColor == lightmaps[i]) slot[i] = static_cast<int>(j);
        if (slot[i] >= 0) continue;
        engine::LightmapData d;
        d.lightmapColor = lightmaps[i];
        if (withDir) d.lightmapDir = lightmapsDir[i];
        slot[i] = static_cast<int>(maps.size());
        maps.push_back(d);
    }
    // One empty direction texture, or lists of unequal length, selects the non-directional mode
    // for the whole scene.
    const bool directional = withDir && std::all_of(lightmapsDir.begin(), lightmapsDir.end(),
                                                    [](const auto& t) { return static_cast<bool>(t); });
    engine::LightmapSettings::lightmapsMode =
        directional ? engine::LightmapsMode::CombinedDirectional : engine::LightmapsMode::NonDirectional;
    for (RendererInfo& info : rendererInfo) {
        engine::Renderer* r = info.renderer.get();
        // The index counts within this object's lightmaps, so it is checked against slot, not the
        // global list.
        if (!r || info.lightmapIndex < 0 || info.lightmapIndex >= static_cast<int>(slot.size())) continue;
        r->lightmapIndex = slot[info.lightmapIndex];
        r->lightmapScaleOffset = info.lightmapOffsetScale;
        for (engine::Material* m : r->GetSharedMaterials()) {
            if (!m || !m->shader()) continue;
            if (engine::Shader* s = engine::Shader::Find(m->shader()->name())) m->SetShader(s);
        }
    }
    engine::LightmapSettings::lightmaps = std::move(maps);
}

void PrefabLightmapData::OnEnable() {
    if (subscribed_) return;
    engine::SceneManager::sceneLoaded().Add({this, &PrefabLightmapData::OnSceneLoaded});
    subscribed_ = true;
}

void PrefabLightmapData::OnDisable() {
    if (!subscribed_) return;
    engine::SceneManager::sceneLoaded().Remove({this, &PrefabLightmapData::OnSceneLoaded});
    subscribed_ = false;
}
