// The tutorial canvas with the crash tutorial's scene: a small stand-in scene under the real name, its
// camera drawing into a texture, loaded by the HUD of a tutorial race that shows the elements; the crash
// tutorial's panel shows that camera's picture.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "race_view/hud/Canvas_Tutorial.h"
#include "tests/race_view/hud/HudFixture.h"
#include "toolkit/assetbundles/AssetBundles_System.h"

namespace hud_test {
namespace {

TEST_F(HudTest, TheCrashTutorialsCameraPictureShowsOnTheTutorialPanel) {
    static std::unique_ptr<engine::RenderTexture> picture;
    picture = std::make_unique<engine::RenderTexture>(64, 32);
    static bool registered = false;
    if (!registered) {
        engine::SceneManager::AddBuildScene(std::string("Scenes/") + RaceHud_Manager::TUTORIAL_SCENE_NAME + ".scene",
                                            [](engine::Scene& s) {
                                                auto* go = engine::GameObject::Create(
                                                    RaceHud_Manager::TUTORIAL_CAMERA_NAME, &s);
                                                go->AddComponent<engine::Camera>()->SetTargetTexture(picture.get());
                                                return true;
                                            });
        registered = true;
    }
    auto bundle = std::make_unique<AssetBundles_Reference>();
    bundle->assetBundleName = RaceHud_Manager::TUTORIAL_BUNDLE_NAME;
    AssetBundles_System::references.push_back(std::move(bundle));
    IRaceHud_Manager::tutorial_ShowElements = true;
    BuildHud();
    manager = std::make_unique<RaceHud_Manager>();
    auto load = manager->LoadAssetsAsync("Tutorial", false, {}, {}, false);
    ASSERT_TRUE(engine::Engine::RunUntilComplete(load, 200));
    load.Result();
    IRaceHud_Manager::tutorial_ShowElements = false;
    std::erase_if(AssetBundles_System::references,
                  [](auto& r) { return r && r->assetBundleName == RaceHud_Manager::TUTORIAL_BUNDLE_NAME; });
    ASSERT_TRUE(refs->canvasTutorial->crashTutorial);
    EXPECT_EQ(refs->canvasTutorial->crashTutorial->texture(), picture.get());
    EXPECT_TRUE(engine::SceneManager::GetSceneByName(RaceHud_Manager::TUTORIAL_SCENE_NAME));
    picture.reset();
}

}  // namespace
}  // namespace hud_test
