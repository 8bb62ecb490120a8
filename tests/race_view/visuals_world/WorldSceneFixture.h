#pragma once
// Small visual scenes built in code, as the world's content lays them out: a root with the scene
// references, both directions with their finish scenery and confetti, the light environment with a main
// light, a local volume and one light set per climate, two tunnel mouths and two culled sets per direction.
// Each scene is a build scene "visual_<world>_<n>" so the world visuals load it by name.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/VolumeProfile.h"
#include "race_view/visuals_world/RaceVisualsWorld_Config.h"
#include "tests/support/TestSupport.h"
#include "toolkit/lighting/BakedLightData.h"

class RaceVisuals_SceneReferences;

namespace world_test {

struct Climate {
    std::string name;
    float intensity = 1;
    std::vector<std::string> effects;
};

// Owns what scenes borrow: light data, profiles, materials and the configuration.
struct WorldAssets {
    std::vector<std::unique_ptr<BakedLightData>> lightData;
    std::vector<std::unique_ptr<engine::VolumeProfile>> profiles;
    std::vector<std::unique_ptr<engine::Material>> materials;
    RaceVisualsWorld_Config config;
    std::unique_ptr<engine::VolumeProfile> globalProfile;

    WorldAssets();
    ~WorldAssets();
    engine::Material* NewMaterial();
};

// Adds the build scene "visual_<world>_<track>" with those climates.
void AddVisualScene(WorldAssets& assets, const std::string& world, int track, const std::vector<Climate>& climates);
// Scenes added before refuse to build until added again.
void ForgetVisualScenes();
// A loaded scene's references, or none.
RaceVisuals_SceneReferences* ReferencesOf(const std::string& sceneName);
// A global volume with every post effect and the flip, carrying the race's post-processing values.
engine::GameObject* AddGlobalVolume(WorldAssets& assets);

class WorldTest : public testing_support::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Runs frames until the task completes (at most `frames`).
    template <class T>
    void Finish(T& task, int frames = 50);
    WorldAssets assets;
};

}  // namespace world_test

#include "engine/core/Engine.h"

template <class T>
void world_test::WorldTest::Finish(T& task, int frames) {
    for (int i = 0; i < frames && !task.IsCompleted(); ++i) engine::Engine::RunFrame();
    ASSERT_TRUE(task.IsCompleted());
    task.Result();
}
