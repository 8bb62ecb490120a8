// Headless races on the built default content with the world visuals on: the animated scenery of every
// default world takes part in the race (race start, the player's passage, all cars finished, leaving), and
// fifty races leave the race-wide events with the subscribers they had before.
#include <gtest/gtest.h>

#include <map>
#include <variant>

#include "apps/race_runner/RaceRunnerContent.h"
#include "apps/race_runner/RaceSetupBuilder.h"
#include "content/world_visuals_config/WorldVisualsContent.h"
#include "content/worlds/WorldSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/video/VideoPlayer.h"
#include "race/general/RaceInputFeedbackData.h"
#include "race/presentation/RaceAction_FinishLine_Mirror.h"
#include "race/race/RaceManager.h"
#include "race_view/actions/RaceAction_BezierCurve.h"
#include "race_view/actions/RaceAction_Bird.h"
#include "race_view/actions/RaceAction_PlayVideo.h"
#include "race_view/actions/RaceAction_Rain.h"
#include "race_view/scenery/TrackLine.h"
#include "race_view/visuals_world/RaceVisualsWorld_Manager.h"
#include "tests/support/TestSupport.h"
#include "toolkit/lighting/BakedLight_System.h"
#include "toolkit/pool/GameObjectPool_System.h"

namespace {

using F = RaceInputFeedbackData;
using W = IRaceVisualsWorld_Manager;

struct Raised {
    int start = 0, finish = 0, exit = 0;
};

class ActionsRaceTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::RenderSystem::Init({.backend = engine::RenderOptions::Backend::Null});
        engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("Boot"));
        GameObjectPool_System::Initialize();
        content = std::make_unique<RaceRunnerContent>(std::string(GAME_CONTENT_OUT) + "/Android");
        visuals = std::make_unique<WorldVisualsContent>();
        BakedLight_System::onSetEnviroment.Add(&RaceVisualsWorld_Manager::OnSetLightEnviroment);
        F::inputAutoAi = true;
        F::timeScale = 1;
        F::gameRaceVisualsWorld = true;
    }
    void TearDown() override {
        EndRace();
        F::gameRaceVisualsWorld = F::inputAutoAi = false;
        GameObjectPool_System::CleanGameObjectPool();
        engine::Engine::RunFrame();
        BakedLight_System::Reset();
        visuals.reset();
        content.reset();
        engine::RenderSystem::Shutdown();
        EngineTest::TearDown();
    }
    static RaceInitializeData Setup(const std::string& world, const std::string& climate) {
        RaceRunnerOptions o;
        o.seed = 7;
        o.world = world;
        o.tracks = {0};
        o.inverse = {false};
        o.climate = climate;
        auto source = WorldGenerator::LoadSource(std::string(GAME_CONTENT_DIR) + "/worlds/" + world + ".json");
        return std::get<RaceInitializeData>(RaceSetupBuilder::Build(o, std::get<WorldSource>(source)));
    }
    static bool Load(const RaceInitializeData& setup) {
        auto task = RaceManager::PlayRaceAsync(setup, false, false);
        engine::Engine::RunUntilComplete(task, 5000);
        return task.IsCompleted() && !task.IsFaulted() && task.Result();
    }
    static void EndRace() {
        if (!RaceManager::instance) return;
        RaceManager::instance->ResumeGame();
        engine::Time::SetTimeScale(1);
        RaceManager::instance->Deactivate(true);
        engine::Engine::RunFrame();
    }
    static RaceVisualsWorld_Manager* World() {
        return RaceManager::instance ? dynamic_cast<RaceVisualsWorld_Manager*>(RaceManager::instance->raceVisualsWorldManager.get())
                                     : nullptr;
    }
    // Every race action taking part now, in the loaded scenes.
    static std::vector<RaceAction*> LiveActions() {
        std::vector<RaceAction*> out;
        for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
            for (engine::GameObject* root : engine::SceneManager::GetSceneAt(i)->GetRootGameObjects())
                for (RaceAction* a : root->GetComponentsInChildren<RaceAction>(true))
                    if (a->isActiveAndEnabled()) out.push_back(a);
        return out;
    }
    template <class T>
    static T* Find(const std::vector<RaceAction*>& actions) {
        for (RaceAction* a : actions)
            if (auto* t = dynamic_cast<T*>(a)) return t;
        return nullptr;
    }
    static std::vector<size_t> Subscribers() {
        return {W::onInitializeRaceAction.Count(),     W::onStepUpdateAction.Count(),
                W::onAllCarsReachedEndAction.Count(),  W::onBackToMenuAction.Count(),
                W::onCloseFinishAction.Count(),        RaceVisualsWorld_Manager::onCloseFinishStateAction.Count(),
                TrackLine::onVisualizeLineChange.Count(), RaceAction_FinishLine_Mirror::onGlobalMirrorChange.Count()};
    }
    std::unique_ptr<RaceRunnerContent> content;
    std::unique_ptr<WorldVisualsContent> visuals;
};

class ActionsInEachWorldTest : public ActionsRaceTest, public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(ActionsInEachWorldTest, EveryActionGetsTheRacesStartFinishAndExitOnceAndThePlayersPassageSetsThemOff) {
    const auto [world, climate] = GetParam();
    Raised raised;
    const engine::Event<>::Handler onStart([&] { ++raised.start; }), onFinish([&] { ++raised.finish; }),
        onExit([&] { ++raised.exit; });
    W::onInitializeRaceAction.Add(onStart);
    W::onAllCarsReachedEndAction.Add(onFinish);
    W::onBackToMenuAction.Add(onExit);
    // Taken off again however the test ends.
    struct Off {
        const engine::Event<>::Handler &a, &b, &c;
        ~Off() {
            W::onInitializeRaceAction.Remove(a);
            W::onAllCarsReachedEndAction.Remove(b);
            W::onBackToMenuAction.Remove(c);
        }
    } off{onStart, onFinish, onExit};
    ASSERT_TRUE(Load(Setup(world, climate)));
    ASSERT_NE(World(), nullptr);
    ASSERT_TRUE(World()->visualSceneLoaded);
    const std::vector<RaceAction*> actions = LiveActions();
    // Every live action is subscribed once to each race-wide event (beside the three counters here).
    EXPECT_EQ(W::onInitializeRaceAction.Count(), actions.size() + 1);
    EXPECT_EQ(W::onStepUpdateAction.Count(), actions.size());
    EXPECT_EQ(W::onAllCarsReachedEndAction.Count(), actions.size() + 1);
    EXPECT_EQ(W::onBackToMenuAction.Count(), actions.size() + 1);
    EXPECT_EQ(raised.start, 1);

    auto* birds = Find<RaceAction_Bird>(actions);
    auto* video = Find<RaceAction_PlayVideo>(actions);
    ASSERT_NE(birds, nullptr) << "every world has its birds";
    ASSERT_NE(video, nullptr);
    EXPECT_FALSE(birds->renderers.front()->enabled()) << "hidden from the race start";
    std::vector<RaceAction_BezierCurve*> splines;
    for (RaceAction* a : actions)
        if (auto* s = dynamic_cast<RaceAction_BezierCurve*>(a)) splines.push_back(s);
    ASSERT_FALSE(splines.empty());
    for (auto* s : splines) EXPECT_FALSE(s->visualRenderers.front()->enabled());

    // The player's car crosses the scenery zone early on.
    bool passed = false;
    for (int frame = 0; frame < 60 * 40 && !passed; ++frame) {
        engine::Engine::RunFrame();
        passed = video->video && video->video->isPlaying();
    }
    ASSERT_TRUE(passed) << "the player reached the scenery zone";
    EXPECT_TRUE(birds->renderers.front()->enabled()) << "the birds take off";
    for (auto* s : splines) EXPECT_TRUE(s->visualRenderers.front()->enabled());
    auto* rain = Find<RaceAction_Rain>(LiveActions());
    EXPECT_EQ(rain != nullptr && rain->isActive, std::string(climate) == "Rainy") << "rain only in a rainy climate";

    // As the race does when every car has finished, then leaving the race.
    World()->OnAllCarsReachEnd();
    EndRace();
    EXPECT_EQ(raised.start, 1);
    EXPECT_EQ(raised.finish, 1);
    EXPECT_EQ(raised.exit, 1);
}

INSTANTIATE_TEST_SUITE_P(Worlds, ActionsInEachWorldTest,
                         testing::Values(std::pair{"city", "Rainy"}, std::pair{"coast", "Sunny"},
                                         std::pair{"desert", "Sunny"}, std::pair{"snowy", "Night"},
                                         std::pair{"tropical", "Sunny"}),
                         [](const auto& info) { return std::string(info.param.first); });

TEST_F(ActionsRaceTest, FiftyRacesLeaveTheRaceWideEventsWithTheSubscribersTheyHadBefore) {
    const std::vector<size_t> before = Subscribers();
    const char* worlds[] = {"city", "coast", "desert", "snowy", "tropical"};
    // A world's visual scene stays loaded after its race, for the next race there; its scenery stays
    // subscribed while it does, the same number after every race in that world.
    std::map<std::string, std::vector<size_t>> afterRaceIn;
    for (int race = 0; race < 50; ++race) {
        SCOPED_TRACE(race);
        const std::string world = worlds[(race / 2) % 5];
        ASSERT_TRUE(Load(Setup(world, "Sunny")));
        EXPECT_GT(W::onStepUpdateAction.Count(), before[1]);
        engine::Engine::RunFrames(5);
        if (race % 2) World()->OnAllCarsReachEnd();
        EndRace();
        auto [it, first] = afterRaceIn.emplace(world, Subscribers());
        if (!first) {
            EXPECT_EQ(Subscribers(), it->second) << world;
        }
    }
    // Unloading the kept scenes takes every subscription with them.
    RaceVisualsWorld_Manager leftover;
    auto unload = leftover.Destroy();
    engine::Engine::RunUntilComplete(unload, 600);
    EXPECT_EQ(Subscribers(), before);
}

}  // namespace
