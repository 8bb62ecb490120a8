#pragma once
// Carries the lightmaps of an object baked in another scene and attaches them again whenever that
// object's scene loads: reuses a lightmap slot that already shows the texture, appends the others.

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Texture2D.h"
#include "toolkit/lighting/RendererInfo.h"

namespace engine {
class Scene;
}

class PrefabLightmapData : public engine::Component {
public:
    std::vector<RendererInfo> rendererInfo;
    std::vector<engine::Handle<engine::Texture2D>> lightmaps;
    std::vector<engine::Handle<engine::Texture2D>> lightmapsDir;

    void Init();
    void OnSceneLoaded(engine::Scene* scene) { Init(); }

    void Fields(engine::FieldVisitor& v) override {
        v("rendererInfo", rendererInfo);
        v("lightmaps", lightmaps);
        v("lightmapsDir", lightmapsDir);
    }
    void Awake() override { Init(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    bool subscribed_ = false;
};
