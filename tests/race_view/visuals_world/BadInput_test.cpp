// What the world visuals do with content that lacks parts: a scene without references, references without
// their light, culling or tunnels, a missing flip-pass material, and a track change while a fade runs.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderFeature.h"
#include "engine/render/RenderSystem.h"
#include "race_view/visuals_world/CustomPostProcessPass.h"
#include "race_view/visuals_world/CustomPostProcessingMaterials.h"
#include "race_view/visuals_world/LightEnviroment_Manager.h"
#include "race_view/visuals_world/RaceVisualsWorld_Manager.h"
#include "race_view/visuals_world/RaceVisuals_SceneReferences.h"
#include "tests/race_view/visuals_world/WorldSceneFixture.h"

using namespace world_test;

namespace {

class BadInputTest : public WorldTest {};

TEST_F(BadInputTest, ScenesWithoutReferencesOrWithBareReferencesRaceWithoutFailing) {
    // The list {7, 8} below makes this scene slot 0 and visual_desert_8 slot 1, so the starting
    // slot is the one with no references at all.
    engine::SceneManager::AddBuildScene("Scenes/visual_desert_7", [](engine::Scene& scene) {
        engine::GameObject::Create("Just Scenery", &scene);
        return true;
    });
    engine::SceneManager::AddBuildScene("Scenes/visual_desert_8", [](engine::Scene& scene) {
        engine::GameObject::Create("Visuals", &scene)->AddComponent<RaceVisuals_SceneReferences>();
        return true;
    });
    testing_support::LogCapture log;
    RaceVisualsWorld_Manager manager;
    auto load = manager.LoadAssetsAsync("desert", {7, 8});
    Finish(load);
    EXPECT_EQ(manager.currentSceneReferences.size(), 1u) << "the scene without references adds nothing";
    EXPECT_FALSE(manager.visualSceneLoaded) << "slot 0 has no references";
    EXPECT_TRUE(log.Contains("no scene references in visual_desert_7"));
    // Starts on slot 0, which has no references. Every call from here to Deactivate has to cope
    // with that, or with slot 1, whose references component was added with nothing filled in.
    manager.Initialize("Sunny", true, 0, {false, false});
    manager.ApplyFirstTrack();
    manager.EnableTrack(1);
    manager.Enable_VisualLine(1);
    manager.Hide_DeadLight(nullptr, nullptr);
    manager.OnRaceStart();
    manager.OnCloseFinishStart();
    manager.OnOpenRaceEnd();
    RaceVisualsWorld_Manager::UpdatePP();
    RaceVisualsWorld_Manager::OnQualityLevel(3, 3);
    RaceVisualsWorld_Manager::OnSetLightEnviroment("Sunny");
    manager.Step();
    manager.Deactivate();
    // The index moves to 1 although that track has nothing to light or show, and Deactivate leaves
    // it there.
    EXPECT_EQ(manager.currentTrackIndex, 1);
}

TEST_F(BadInputTest, AMissingFlipMaterialIsSaidOnceAndTheFrameGoesOn) {
    testing_support::LogCapture log;
    CustomPostProcessingMaterials::_instance.reset();
    CustomPostProcessPass pass;
    engine::RenderingData data;
    engine::RenderContext context;
    // Five frames meet the same missing instance but may log it once, so the pass has to remember
    // between calls that it has spoken.
    for (int frame = 0; frame < 5; ++frame) pass.Execute(context, data);
    EXPECT_EQ(log.Count("Custom Post Processing Materials instance is null"), 1);
    EXPECT_EQ(context.executed(), 0);
    CustomPostProcessingMaterials materials;
    CustomPostProcessingMaterials::_instance = &materials;
    // The same pass object is used again: its earlier failures must not have switched it off, so
    // the executed count goes from 0 to 1.
    pass.Execute(context, data);
    EXPECT_EQ(context.executed(), 1);
    // The instance points at a local of this test, so it is cleared before that local goes out of
    // scope.
    CustomPostProcessingMaterials::_instance.reset();
}

TEST_F(BadInputTest, ATrackChangeWhileAFadeRunsLeavesTheFadeToFinishOnItsOwnScene) {
    for (int n : {0, 1}) AddVisualScene(assets, "snowy", n, {{"Sunny", 1, {}}});
    RaceVisualsWorld_Manager manager;
    auto load = manager.LoadAssetsAsync("snowy", {0, 1});
    Finish(load);
    manager.Initialize("Sunny", false, 0, {false, false});
    LightEnviroment_Manager* first = manager.Return_SlotReferences(0)->Light();
    // Two routines now run on the first scene's light manager, the main light's fade and the
    // tunnel darkness, and the track changes before a single frame has passed.
    first->Lerp_LightIntensity(false);
    first->Call_EnterTunnel();
    manager.EnableTrack(1);
    // The frame count has to outlast both routines, because afterwards none may still be running.
    // They belong to the scene that was left, so the track change must neither cut them short nor
    // move them to the new scene.
    engine::Engine::RunFrames(80);
    EXPECT_EQ(first->RunningRoutines(), 0);
    EXPECT_FALSE(first->mainLight->enabled()) << "the track left stays dark";
}

}  // namespace
