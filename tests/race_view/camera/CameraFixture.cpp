/*
 * Sets up and clears the surroundings of the camera tests. SetUp makes the scene, the content, the
 * config and a car with an initialised proxy, but no rig; a test that needs one calls StartRace,
 * which builds it through the manager from a registered bundle. The config instance, the bundle
 * list and the feedback switches are global, so TearDown resets them for the next test.
 */
#include "tests/race_view/camera/CameraFixture.h"

#include "engine/core/SceneManager.h"
#include "engine/render/RenderSystem.h"
#include "race/general/RaceInputFeedbackData.h"
#include "toolkit/assetbundles/AssetBundles_Reference.h"
#include "toolkit/assetbundles/AssetBundles_System.h"

namespace camera_test {

void CameraTest::SetUp() {
    EngineTest::SetUp();
    engine::RenderSystem::Init({.backend = engine::RenderOptions::Backend::Null});
    engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("Race"));
    RaceInputFeedbackData::gameRaceCamera = true;
    RaceInputFeedbackData::gameRaceCameraEffects = true;
    RaceInputFeedbackData::qualityLevel = 3;
    assets = RaceCameraContent::Build();
    config = std::make_unique<RaceCamera_Config>();
    RaceCameraContent::Author(*config);
    // The fixture keeps ownership; the global instance is cleared in TearDown before the config
    // goes.
    RaceCamera_Config::instance = config.get();
    car = engine::GameObject::Create("Player Car");
    RaceCameraContent::AddCameraCar(*car);
    proxy = car->GetComponentInChildren<RaceCameraCar_Controller>();
    proxy->Initialize(true);
}

void CameraTest::TearDown() {
    // The manager is destroyed first, while the config and the renderer are still there.
    manager.reset();
    RaceCamera_Config::instance.reset();
    AssetBundles_System::references.clear();
    RaceInputFeedbackData::gameRaceCamera = false;
    RaceInputFeedbackData::gameRaceCameraEffects = false;
    engine::RenderSystem::Shutdown();
    EngineTest::TearDown();
}

void CameraTest::RegisterRigBundle() {
    auto ref = std::make_unique<AssetBundles_Reference>();
    ref->assetBundleName = RaceCamera_Manager::kBundle;
    ref->allReferences.emplace();
    // The handle refers to the template held in `assets`, and the list must be emplaced before
    // anything is pushed.
    ref->allReferences->push_back({engine::Handle<engine::Object>(assets.rig.get()), "GameObject"});
    AssetBundles_System::references.push_back(std::move(ref));
}

void CameraTest::StartRace() {
    // Bundles a test has registered beforehand are used as they are.
    if (AssetBundles_System::references.empty()) RegisterRigBundle();
    manager = std::make_unique<RaceCamera_Manager>();
    manager->Create_CameraInstance();
    // The rig can be looked up only once the manager has created it; until then `rig` is null.
    rig = RaceCamera_References::Current();
    manager->Add_AllCameraCars(proxy);
    manager->Initialize(0, true, false);
    manager->Set_UserCar(car->transform(), car->transform(), proxy);
}

VirtualCameraReferences* CameraTest::Cam(engine::Handle<IVirtualCameraReferences> RaceCamera_References::*which) const {
    return RaceCamera_References::As(rig->*which);
}

engine::VirtualCamera* CameraTest::Live() {
    return engine::VirtualCamera::Live();
}

}  // namespace camera_test
