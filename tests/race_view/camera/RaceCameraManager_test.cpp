// The race camera rig and its manager: building the rig once, the clipping levels, which camera is live
// after Enable and Disable, the intro camera at initialisation, and the warm-up's pace.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "race/general/RaceInputFeedbackData.h"
#include "tests/race_view/camera/CameraFixture.h"
#include "toolkit/cameras/Camera_Controller.h"

using camera_test::CameraTest;
using R = RaceCamera_References;

namespace {

TEST_F(CameraTest, ClippingLevelsScaleTheAuthoredDistancesAndNeverCompound) {
    assets.rig->GetComponentInChildren<CameraCullingLayer>()->farClippingDistances = {300, 0, 900};
    StartRace();
    struct Case {
        int level;
        float factor;
    };
    const Case cases[] = {{3, 1}, {0, 0.5f}, {1, 2.0f / 3}, {2, 5.0f / 6}, {-1, 0.5f}, {5, 1}, {0, 0.5f}, {3, 1}};
    for (const Case& c : cases) {
        manager->ApplyClippingLevel(c.level, 3);
        const auto& d = rig->cameraCullingLayer->farClippingDistances;
        ASSERT_EQ(d.size(), 3u);
        EXPECT_NEAR(d[0], 300 * c.factor, 1e-3f) << c.level;
        EXPECT_EQ(d[1], 0) << c.level;
        EXPECT_NEAR(d[2], 900 * c.factor, 1e-3f) << c.level;
        EXPECT_NEAR(rig->sceneCamera->layerCullDistances()[2], 900 * c.factor, 1e-3f) << c.level;
    }
    // A reused rig starts the next race from the authored distances, whatever level the last one left.
    manager->ApplyClippingLevel(0, 3);
    RaceInputFeedbackData::qualityLevel = 3;
    auto next = std::make_unique<RaceCamera_Manager>();
    next->Create_CameraInstance();
    next->Initialize(0, true, false);
    EXPECT_NEAR(rig->cameraCullingLayer->farClippingDistances[0], 300, 1e-3f);
    // A total of 0 is read as the top level rather than dividing by it.
    next->ApplyClippingLevel(2, 0);
    EXPECT_NEAR(rig->cameraCullingLayer->farClippingDistances[0], 300, 1e-3f);
}

TEST_F(CameraTest, QualityChangesReachOnlyALiveManager) {
    assets.rig->GetComponentInChildren<CameraCullingLayer>()->farClippingDistances = {300};
    StartRace();
    RaceCamera_Manager::UpdateQualityLevel(0, 3);
    EXPECT_NEAR(rig->cameraCullingLayer->farClippingDistances[0], 150, 1e-3f);
    manager.reset();
    EXPECT_EQ(RaceCamera_Manager::instance, nullptr);
    RaceCamera_Manager::UpdateQualityLevel(3, 3);  // between races: nothing to reach
    EXPECT_NEAR(rig->cameraCullingLayer->farClippingDistances[0], 150, 1e-3f);
}

TEST_F(CameraTest, TheLastEnabledCameraIsLiveAndDisableLeavesItLive) {
    StartRace();
    VirtualCameraReferences* race = Cam(&R::raceVirtualCamera);
    VirtualCameraReferences* impact = Cam(&R::impactVirtualCamera);
    race->Enable(false);
    impact->Enable(false);
    EXPECT_EQ(Live(), impact->virtualCamera.get());
    EXPECT_GT(impact->virtualCamera->priority, race->virtualCamera->priority);
    race->Enable(false);
    EXPECT_EQ(Live(), race->virtualCamera.get());
    // Disable(false) only switches the follow zoom off; the camera stays live.
    race->Disable(false);
    EXPECT_EQ(Live(), race->virtualCamera.get());
    EXPECT_FALSE(race->followZoom->enabled());
    race->Enable(false);
    EXPECT_TRUE(race->followZoom->enabled());
    // Disable(true) switches the camera itself off: the next in priority is live.
    race->Disable(true);
    EXPECT_EQ(Live(), impact->virtualCamera.get());
    race->Enable(true);
    EXPECT_EQ(Live(), race->virtualCamera.get());
    // The finish cameras' top values stay above the counter, however far it has run.
    VirtualCameraReferences::priority = int64_t{1} << 40;
    race->Enable(false);
    EXPECT_LT(race->virtualCamera->priority, engine::VirtualCamera::kTopPriority - 1);
}

TEST_F(CameraTest, ASecondRigCreationBuildsNothingAndKeepsTheActiveScene) {
    StartRace();
    engine::Scene* race = engine::SceneManager::GetSceneByName("Race");
    ASSERT_EQ(engine::SceneManager::GetActiveScene(), race);
    engine::Scene* rigScene = engine::SceneManager::GetSceneByName("Race.Camera");
    ASSERT_NE(rigScene, nullptr);
    EXPECT_EQ(rig->gameObject()->scene(), rigScene);
    EXPECT_EQ(rig->gameObject()->name(), "Race.Camera (RCC)");
    const size_t roots = rigScene->GetRootGameObjects().size();
    manager->Create_CameraInstance();
    EXPECT_EQ(rigScene->GetRootGameObjects().size(), roots);
    EXPECT_EQ(engine::SceneManager::GetActiveScene(), race);
    EXPECT_EQ(RaceCamera_References::Current(), rig);
}

TEST_F(CameraTest, ABundleWithoutTheRigFailsTheLoad) {
    auto m = std::make_unique<RaceCamera_Manager>();
    EXPECT_THROW(m->Create_CameraInstance(), std::runtime_error);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Race");
}

TEST_F(CameraTest, InitializeMakesTheInitialCameraLiveAndTheSceneCameraTheActiveOne) {
    StartRace();
    EXPECT_EQ(Live(), Cam(&R::initialVirtualCamera)->virtualCamera.get());
    EXPECT_EQ(Camera_Controller::activeCamera.get(), rig->sceneCamera.get());
    EXPECT_EQ(rig->sceneCamera->clearFlags, engine::CameraClearFlags::Skybox);
    EXPECT_FLOAT_EQ(manager->crashZoomDuration, 0.5f);
    int animation = -1;
    manager->onInitialAnimationAction.Set(engine::Delegate<void(int)>([&](int i) { animation = i; }));
    manager->Initialize(0, false, false);
    EXPECT_EQ(animation, 0);
    EXPECT_EQ(rig->sceneCamera->clearFlags, engine::CameraClearFlags::SolidColor);
    EXPECT_EQ(rig->sceneCamera->backgroundColor.g, 1);
    // Without a world camera set the race goes on without finish cameras.
    manager->Step(true);
    manager->OnPlayerReachedEnd();
    manager->OnCloseFinishStart();
    manager->Deactivate();
    EXPECT_FALSE(rig->gameObject()->activeSelf());
}

TEST_F(CameraTest, TheWarmUpWaitsAFrameAnd30MsPerZone) {
    StartRace();
    EXPECT_TRUE(manager->SetCamera_ToLookZones(true));
    EXPECT_FALSE(rig->brain->enabled());
    std::vector<engine::Handle<engine::Transform>> zones;
    for (int i = 0; i < 3; ++i) {
        auto* z = engine::GameObject::Create("Look " + std::to_string(i));
        z->transform()->SetPosition({10.0f * (i + 1), 0, 0});
        zones.push_back(z->transform());
    }
    auto scan = manager->StageScanAsync(zones, 30);
    // 1 frame, then 30 ms (two 1/60 s frames), per zone.
    std::vector<float> seen;
    int frames = 0;
    while (!scan.IsCompleted() && frames < 100) {
        seen.push_back(rig->sceneCamera->transform()->localPosition().x);
        engine::Engine::RunFrame();
        ++frames;
    }
    EXPECT_TRUE(scan.IsCompleted());
    EXPECT_GE(frames, 9);
    EXPECT_LE(frames, 10);
    EXPECT_EQ(seen.front(), 10);
    EXPECT_EQ(seen.back(), 30);
    auto none = manager->StageScanAsync({}, 30);
    EXPECT_TRUE(none.IsCompleted());
    EXPECT_TRUE(manager->SetCamera_ToLookZones(false));
    EXPECT_TRUE(rig->brain->enabled());
    // A race dropped in the middle of a scan leaves it waiting on nothing.
    auto cut = manager->StageScanAsync(zones, 30);
    manager.reset();
    engine::Engine::RunFrames(2);
    EXPECT_TRUE(cut.IsCompleted());
    EXPECT_EQ(engine::OwnedWaits::Pending(), 0);
}

TEST_F(CameraTest, BundleListsFollowTheSwitch) {
    RaceCamera_Manager m;
    EXPECT_EQ(m.Return_AssetBundles().size(), 1u);
    EXPECT_EQ(m.Return_AssetBundles_Unload(), std::vector<std::string>{"race-camera"});
    RaceInputFeedbackData::gameRaceCamera = false;
    EXPECT_TRUE(m.Return_AssetBundles().empty());
    EXPECT_TRUE(m.Return_AssetBundles_Unload().empty());
}

}  // namespace
