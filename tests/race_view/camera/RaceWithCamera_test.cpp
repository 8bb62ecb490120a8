// Headless races on the built content with the race camera and its lens effects switched on: the live
// camera goes from the intro to the chase camera, to a finish camera at the end and to none at the results;
// the finish cameras outrank the rig; and races torn down leave no rig, effects or wait behind.
#include <gtest/gtest.h>

#include <variant>

#include "apps/race_runner/RaceSetupBuilder.h"
#include "content/race_camera/RaceCameraContent.h"
#include "content/worlds/WorldSource.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/OwnedWaits.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "race/gameplay/RaceGameplay_Manager.h"
#include "race/general/RaceInputFeedbackData.h"
#include "race/race/RaceManager.h"
#include "race/race/Race_Config.h"
#include "race_view/camera/RaceCamera_Config.h"
#include "race_view/camera/RaceCamera_Manager.h"
#include "race_view/camera/RaceCamera_References.h"
#include "race_view/camera_effects/RaceCameraEffects_References.h"
#include "race_view/camera_world/RaceCameraWorld_SceneReferences.h"
#include "tests/support/ContentRace.h"
#include "toolkit/tracktool/TrackBuilder.h"

namespace {

using F = RaceInputFeedbackData;

class RaceWithCameraTest : public testing_support::ContentRaceTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::RenderSystem::Init({.backend = engine::RenderOptions::Backend::Null});
        StartRaceContent();
        // Every car carries the camera's proxy, as the game's car template does.
        RaceCameraContent::AddCameraCar(*Race_Config::instance->carPrefab);
        config = std::make_unique<RaceCamera_Config>();
        RaceCameraContent::Author(*config);
        RaceCamera_Config::instance = config.get();
        F::gameRaceCamera = F::gameRaceCameraEffects = true;
    }
    void TearDown() override {
        EndRace();
        F::gameRaceCamera = F::gameRaceCameraEffects = false;
        ClearRaceContent();
        RaceCamera_Config::instance.reset();
        config.reset();
        content.reset();
        engine::RenderSystem::Shutdown();
        EngineTest::TearDown();
    }
    RaceInitializeData Setup(const std::string& world, uint32_t seed) {
        RaceRunnerOptions o;
        o.seed = seed;
        o.world = world;
        auto source = WorldGenerator::LoadSource(std::string(GAME_CONTENT_DIR) + "/worlds/" + world + ".json");
        worldSource = std::get<WorldSource>(source);
        return std::get<RaceInitializeData>(RaceSetupBuilder::Build(o, worldSource));
    }
    // The world visuals are not in this build: the world camera set of the race's last track, as its visual
    // scene carries it, stands in the boot scene instead.
    void PlaceWorldCameras(const RaceInitializeData& d) {
        const int number = d.tracks.back();
        for (const TrackSource& t : worldSource.tracks) {
            if (t.number != number) continue;
            const BuiltTrack built = std::get<BuiltTrack>(TrackBuilder::Build(worldSource.world, t, worldSource.cars));
            worldSet = RaceCameraContent::WorldCameraSet(number, TrackBuilder::Lay(built, false),
                                                          TrackBuilder::Lay(built, true));
            engine::Instantiate(*worldSet);
        }
        engine::Engine::RunFrame();
    }
    // Leaves the race the way the shell does: the race deactivates and its scenes go.
    void EndRace() {
        if (RaceManager::instance) {
            RaceManager::instance->ResumeGame();
            engine::Time::SetTimeScale(1);
            RaceManager::instance->Deactivate(true);
            engine::Engine::RunFrame();
        }
        std::vector<std::string> names;
        for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
            if (engine::SceneManager::GetSceneAt(i)->name() != "Boot") names.push_back(engine::SceneManager::GetSceneAt(i)->name());
        for (const std::string& n : names) engine::SceneManager::UnloadSceneAsync(n);
        engine::Engine::RunFrames(3);
    }
    static std::string LiveName() {
        engine::VirtualCamera* live = engine::VirtualCamera::Live();
        return live ? live->gameObject()->name() : "none";
    }

    std::unique_ptr<RaceCamera_Config> config;
    std::unique_ptr<engine::GameObject> worldSet;
    WorldSource worldSource;
};

TEST_F(RaceWithCameraTest, TheLiveCameraGoesFromTheIntroToTheChaseToTheFinishAndToNone) {
    const RaceInitializeData d = Setup("city", 3);
    PlaceWorldCameras(d);
    ASSERT_TRUE(Load(d));
    RaceCamera_References* rig = RaceCamera_References::Current();
    ASSERT_NE(rig, nullptr);
    ASSERT_TRUE(RaceCameraEffects_References::Current());
    EXPECT_EQ(RaceCameraEffects_References::Current()->transform()->parent(), rig->sceneCamera->transform());
    auto* world = RaceCameraWorld_SceneReferences::instance.get();
    ASSERT_NE(world, nullptr);
    ASSERT_NE(world->Return_CurrentTrack(), nullptr);

    // The results list: the HUD is not in this build, so its event is raised here when the race end opens.
    bool raceEndOpened = false;
    engine::Delegate<void()> onEnd([&] { raceEndOpened = true; });
    RaceManager::instance->raceGameplayManager->onOpenRaceEndAction.Add(onEnd);

    std::vector<std::string> sequence{LiveName()};
    bool chaseFramedCar = false;
    for (int frame = 0; frame < 60 * 400 && !raceEndOpened; ++frame) {
        engine::Engine::RunFrame();
        const std::string live = LiveName();
        if (live != sequence.back()) sequence.push_back(live);
        // While the chase camera is live the view stands behind the player's car and looks at it.
        if (live == "Race Virtual Camera" && !chaseFramedCar && frame > 400) {
            auto* race = RaceCamera_References::As(rig->raceVirtualCamera);
            engine::Transform* target = race->virtualCamera->follow.get();
            if (target) {
                const engine::Vector3 toCar = target->position() - rig->sceneCamera->transform()->position();
                chaseFramedCar = glm::dot(glm::normalize(toCar), rig->sceneCamera->transform()->forward()) > 0.9f &&
                                 glm::length(toCar) < 12;
            }
        }
    }
    RaceManager::instance->raceGameplayManager->onOpenRaceEndAction.Remove(onEnd);
    ASSERT_TRUE(raceEndOpened) << "the race did not end";
    engine::Engine::RunFrames(60);
    const std::string finish = LiveName();
    EXPECT_TRUE(finish == "Fly-by Camera" || finish == "Close Finish Camera") << finish;
    EXPECT_GE(engine::VirtualCamera::Live()->priority, engine::VirtualCamera::kTopPriority - 1);
    // A rig camera made live now still stands below the finish cameras.
    RaceCamera_References::As(rig->raceVirtualCamera)->Enable(false);
    EXPECT_EQ(LiveName(), finish);
    RaceCamera_Manager::instance->OnOpenRaceEndCanvas();
    EXPECT_FALSE(rig->brain->enabled());
    sequence.push_back(rig->brain->enabled() ? LiveName() : "none");

    ASSERT_GE(sequence.size(), 4u);
    EXPECT_EQ(sequence[0], "Initial Virtual Camera");
    EXPECT_EQ(sequence[1], "Race Virtual Camera");
    EXPECT_TRUE(chaseFramedCar);
    EXPECT_EQ(sequence.back(), "none");
    for (const std::string& s : sequence) ::testing::Test::RecordProperty("camera", s);
}

TEST_F(RaceWithCameraTest, TheRaceIsHeardFromTheSceneCameraAndNotOnceItHasGone) {
    const RaceInitializeData d = Setup("coast", 2);
    ASSERT_TRUE(engine::AudioDevice::Open(engine::AudioBackendKind::Null));
    ASSERT_EQ(engine::AudioDevice::activeListener(), nullptr);
    ASSERT_TRUE(Load(d));
    RaceCamera_References* rig = RaceCamera_References::Current();
    ASSERT_NE(rig, nullptr);
    engine::Engine::RunFrames(600);
    engine::AudioListener* ears = engine::AudioDevice::activeListener();
    ASSERT_NE(ears, nullptr);
    EXPECT_EQ(ears->gameObject(), rig->sceneCamera->gameObject());
    const engine::Vector3 camera = rig->sceneCamera->transform()->position();
    EXPECT_LT(glm::length(engine::AudioDevice::listenerPosition() - camera), 0.01f);
    // Ten seconds into the race the camera is far from where the world starts, and the ears went with it.
    EXPECT_GT(glm::length(camera), 20.0f);
    EndRace();
    EXPECT_EQ(engine::AudioDevice::activeListener(), nullptr);
    engine::AudioDevice::Close();
}

TEST_F(RaceWithCameraTest, RacesTornDownLeaveNoRigEffectsOrWaitBehind) {
    const RaceInitializeData d = Setup("tropical", 4);
    constexpr int kRaces = 50;
    for (int race = 1; race <= kRaces; ++race) {
        ASSERT_TRUE(Load(d)) << race;
        ASSERT_TRUE(RaceCamera_References::Current()) << race;
        engine::Engine::RunFrames(30);
        // Half the races end in the middle of something that waits: a teleport's restore or the tutorial.
        if (race % 2 == 0 && RaceCamera_Manager::instance) {
            RaceCamera_Manager::instance->PrepareToTeleport();
            RaceCamera_Manager::instance->OnTeleport({0, 0, 0});
            RaceCamera_Manager::instance->OnStartTutorialPhase(0, {});
        }
        EndRace();
        SCOPED_TRACE("after race " + std::to_string(race));
        EXPECT_FALSE(IRaceCamera_References::instance);
        EXPECT_FALSE(IRaceCameraEffects_References::instance);
        EXPECT_EQ(RaceCamera_Manager::instance, nullptr);
        EXPECT_EQ(engine::OwnedWaits::Pending(), 0);
        EXPECT_FALSE(RaceCameraEffects_References::onStepUpdateAction.HasHandlers());
        EXPECT_FALSE(engine::SceneManager::GetSceneByName(RaceCamera_Manager::kScene));
    }
}

}  // namespace
