// The game's boot with the content-authored configuration, headless on the built content: the assigner
// publishes the race camera's, the world visuals' and the race audio's configurations in their places, and a
// race launched after the boot runs every presentation manager on them.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "content/game_config/GameConfigContent.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "meta/data/Meta_Config.h"
#include "car/visuals_effects/CarVisualsEffects_Config.h"
#include "car/visuals_effects/CarVisualsEffects_Controller.h"
#include "car/visuals_model/CarVisualsModel_Config.h"
#include "race/presentation/IRaceVisualsCar_Config.h"
#include "race/race/Car_Controller.h"
#include "race/race/RaceManager.h"
#include "race/race/SpawnCars.h"
#include "race_view/audio/RaceAudioCar_Config.h"
#include "race_view/audio/RaceAudioCar_Controller.h"
#include "race_view/audio/RaceAudioWorld_SceneReferences.h"
#include "engine/audio/AudioSource.h"
#include "race_view/camera/RaceCameraCar_Controller.h"
#include "race_view/camera/RaceCamera_Manager.h"
#include "race_view/visuals_world/CustomPostProcessingMaterials.h"
#include "race_view/visuals_world/RaceVisualsWorld_Manager.h"
#include "shell/boot/AssignConfig.h"
#include "shell/boot/BootHooks.h"
#include "shell/boot/GameManager.h"
#include "shell/boot/InitialLoad.h"
#include "shell/boot/MetaScene.h"
#include "shell/general/CarList_Config.h"
#include "shell/general/MetaData.h"
#include "shell/general/SettingsData.h"
#include "shell/launch/LoadRace.h"
#include "shell/launch/StartRace.h"
#include "shell/settings/SettingsUpdater.h"
#include "tests/shell/boot/BootFixture.h"
#include "tests/support/TestSupport.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/audio/Audio_System.h"
#include "toolkit/debuglog/DebugLog_Config.h"
#include "toolkit/language/Language_System.h"
#include "toolkit/sceneloader/SceneLoader_System.h"
#include "wiring/MetaRaceEconomy.h"
#include "wiring/StaticConnections.h"

namespace {

class GameConfigBoot : public boot_test::BootTest {
protected:
    void SetUp() override {
        BootTest::SetUp();
        // As the program makes it: on the running engine, before the boot scene builds.
        content = std::make_unique<GameConfigContent>();
    }
    void TearDown() override {
        LoadRace::Reset();
        StartRace::economy = nullptr;
        BootTest::TearDown();
        MetaData::instance.reset();
        Meta_Config::instance.reset();
        content.reset();
    }
    void Populated(AssignConfig& assigner) override { content->AddTo(assigner); }
    bool Booted() {
        GameManager* gm = Boot(600);
        return gm && gm->booted();
    }

    std::unique_ptr<GameConfigContent> content;
};

size_t At(const std::vector<std::string>& list, const std::string& name) {
    return static_cast<size_t>(std::find(list.begin(), list.end(), name) - list.begin());
}

TEST_F(GameConfigBoot, TheAssignerPublishesTheContentsPresentationConfigurationsInTheirPlaces) {
    ASSERT_TRUE(Booted());
    const std::vector<std::string>& published = assign->published;
    // Each in its place: world visuals with the flip pass's materials, car audio, camera, before the economy.
    EXPECT_EQ(At(published, "CustomPostProcessingMaterials"), At(published, "RaceVisualsWorld_Config") + 1);
    EXPECT_EQ(At(published, "RaceAudioCar_Config"), At(published, "CustomPostProcessingMaterials") + 1);
    EXPECT_EQ(At(published, "RaceCamera_Config"), At(published, "RaceAudioCar_Config") + 1);
    EXPECT_EQ(At(published, "RaceHud_Config"), At(published, "RaceCamera_Config") + 1);
    EXPECT_EQ(At(published, "Meta_Config"), At(published, "RaceHud_Config") + 1);
    EXPECT_LT(At(published, "Audio_Config"), published.size());

    // The authored values, not the constructors' defaults.
    ASSERT_TRUE(RaceCamera_Config::instance);
    EXPECT_FLOAT_EQ(RaceCamera_Config::Current().initialAnimationFieldOfViewCurve.Evaluate(0), 60);
    ASSERT_FALSE(RaceCamera_Config::Current().crashZoomCurveY.keys.empty());
    ASSERT_NE(RaceVisualsWorld_Config::instance, nullptr);
    EXPECT_TRUE(RaceVisualsWorld_Config::instance->deadLightMat);
    EXPECT_FALSE(RaceVisualsWorld_Config::instance->deathPP_Saturation.keys.empty());
    ASSERT_NE(CustomPostProcessingMaterials::Instance(), nullptr);
    EXPECT_TRUE(CustomPostProcessingMaterials::Instance()->customEffect);
    auto* carAudio = dynamic_cast<RaceAudioCar_Config*>(IRaceAudioCar_Config::instance.get());
    ASSERT_NE(carAudio, nullptr);
    EXPECT_TRUE(carAudio->audioCarPrefab);
    ASSERT_NE(Audio_Config::instance, nullptr);
    for (const char* sfx : {"UI (Race)", "World (Race)", "UI (Menu)"})
        EXPECT_NE(Audio_Config::instance->Return_SfxBox_ByName(sfx), nullptr) << sfx;
    EXPECT_NE(Audio_Config::instance->Return_MusicBox_ByName("Music - Race"), nullptr);
    ASSERT_TRUE(Race_Config::instance && Race_Config::instance->carPrefab);
    auto* proxy = Race_Config::instance->carPrefab->GetComponentInChildren<RaceCameraCar_Controller>(true);
    ASSERT_NE(proxy, nullptr) << "the game's car template carries no camera proxy";
    EXPECT_TRUE(proxy->animator) << "the camera proxy has no intro";
    EXPECT_FALSE(RaceGameplay_Config::Current().startSlowdownCurve.keys.empty());

    // The race cars' visuals: the holder's and the effects' templates, the car models' shaders and looks.
    EXPECT_LT(At(published, "CarVisualsModel_Config"), At(published, "CarVisualsEffects_Config"));
    ASSERT_TRUE(IRaceVisualsCar_Config::instance);
    EXPECT_TRUE(IRaceVisualsCar_Config::instance->visualCarPrefab);
    ASSERT_TRUE(CarVisualsEffects_Config::instance);
    EXPECT_TRUE(CarVisualsEffects_Config::instance->visualCarEffectsPrefab);
    EXPECT_FALSE(CarVisualsEffects_Config::instance->carParticlesWheelsPrefabs.empty());
    ASSERT_TRUE(CarVisualsModel_Config::instance);
    const CarVisualsModel_Config& model = *CarVisualsModel_Config::instance;
    for (engine::Shader* shader : {model.BasicShader(), model.BasicRainShader(), model.EvoShader(), model.EvoRainShader()})
        EXPECT_NE(shader, nullptr);
    EXPECT_NE(model.Return_CarMatEvo("red", true), nullptr);
    EXPECT_FALSE(model.driftStartY.keys.empty());
}

TEST_F(GameConfigBoot, ARaceLaunchedAfterTheBootRunsEveryPresentationManagerOnTheContentsConfiguration) {
    ASSERT_TRUE(Booted());
    MetaData::Load();
    MetaRaceEconomy raceEconomy;
    StartRace::economy = &raceEconomy;
    int loaded = 0;
    engine::Delegate<void()> onLoaded([&loaded] { ++loaded; });
    LoadRace::onRaceLoaded.Add(onLoaded);
    testing_support::LogCapture log;
    StartRace::InvokePlayA();
    StartRace::InvokePlay();
    ASSERT_TRUE(engine::Engine::RunUntil(
        [&] { return loaded > 0 && RaceManager::instance && RaceManager::instance->activated; }, 20000));
    LoadRace::onRaceLoaded.Remove(onLoaded);

    // Every car has its visual holder, its model and its effects, and no model asked for a missing shader.
    ASSERT_EQ(SpawnCars::allCars.size(), 8u);
    for (const engine::Handle<Car_Controller>& car : SpawnCars::allCars) {
        ASSERT_TRUE(car);
        EXPECT_TRUE(car->visualCar) << car->gameObject()->name();
        EXPECT_TRUE(car->visualCarModel) << car->gameObject()->name();
        EXPECT_TRUE(car->visualCarEffects) << car->gameObject()->name() << " has no car effects";
    }
    EXPECT_FALSE(log.Contains("Shader not found"));

    // Camera: the crash zoom lasts as long as the authored curve, and every car brought its proxy and intro.
    ASSERT_NE(RaceCamera_Manager::instance, nullptr);
    EXPECT_FLOAT_EQ(RaceCamera_Manager::instance->crashZoomDuration, 0.5f);
    const auto& proxies = RaceCamera_Manager::instance->Return_AllCars();
    ASSERT_EQ(proxies.size(), 8u);
    for (IRaceCameraCar_Controller* p : proxies) {
        auto* proxy = dynamic_cast<RaceCameraCar_Controller*>(p);
        ASSERT_NE(proxy, nullptr);
        EXPECT_TRUE(proxy->animator);
        // Each car's sound rig comes from the car audio's template.
        engine::Transform* car = proxy->transform()->parent();
        ASSERT_NE(car, nullptr);
        EXPECT_NE(car->gameObject()->GetComponentInChildren<RaceAudioCar_Controller>(true), nullptr)
            << car->gameObject()->name() << " has no sound rig";
    }
    // World visuals: the tunnel lights and the flip pass found their materials.
    EXPECT_NE(RaceVisualsWorld_Manager::instance, nullptr);
    EXPECT_FALSE(log.Contains("no world visuals configuration"));
    EXPECT_FALSE(log.Contains("Custom Post Processing Materials instance is null"));
    // Audio: the race music comes from the published audio configuration.
    ASSERT_NE(Audio_System::Return_ActiveMusic(), nullptr);
    EXPECT_EQ(Audio_System::Return_ActiveMusic()->name.rfind("Race ", 0), 0u) << Audio_System::Return_ActiveMusic()->name;

    // World audio: the ambience of the player's track sounds, from the world's ambience clip.
    auto* ambience = dynamic_cast<RaceAudioWorld_SceneReferences*>(IRaceAudioWorld_SceneReferences::instance.get());
    ASSERT_NE(ambience, nullptr);
    ASSERT_TRUE(ambience->currentTrack);
    auto* source = ambience->currentTrack->gameObject()->GetComponentInChildren<engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->clip);
    EXPECT_TRUE(source->isPlaying()) << "the track's ambience is silent";

    RaceManager::instance->Invoke_QuitGame();
    int quits = 0;
    engine::Delegate<void()> onQuit([&quits] { ++quits; });
    LoadRace::onRaceQuit.Add(onQuit);
    EXPECT_TRUE(engine::Engine::RunUntil([&quits] { return quits > 0; }, 600));
    LoadRace::onRaceQuit.Remove(onQuit);
}

}  // namespace
