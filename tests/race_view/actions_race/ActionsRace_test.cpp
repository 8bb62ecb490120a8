// Headless races on the built default content with the world visuals on: the animated scenery of every
// default world takes part in the race (race start, the countdown's numbers, a prop the player knocks at
// the start, the player's passage and the birds' take-off, all cars finished, leaving), and fifty races
// leave the race-wide events with the subscribers they had before.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/anim/Animation.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/video/VideoPlayer.h"
#include "race/presentation/RaceAction_FinishLine_Mirror.h"
#include "race/gameplay/RaceGameplay_Config.h"
#include "race/gameplay/RaceGameplay_RuntimeData.h"
#include "engine/core/Transform.h"
#include "race/race/ColProp.h"
#include "race/race/GameplayColProp_Controller.h"
#include "race/race/RaceManager.h"
#include "race_view/actions/RaceAction_BezierCurve.h"
#include "race_view/actions/RaceAction_Bird.h"
#include "race_view/actions/RaceAction_PlayVideo.h"
#include "race_view/actions/RaceAction_Rain.h"
#include "race_view/scenery/ReadyNumbers.h"
#include "race_view/scenery/StartSceneryAnimation.h"
#include "race_view/scenery/TrackLine.h"
#include "race_view/scenery/VisualsColProp_Controller.h"
#include "race_view/visuals_world/RaceVisualsWorld_Manager.h"
#include "tests/race_view/actions_race/SceneryRace.h"

namespace {

using W = IRaceVisualsWorld_Manager;

struct Raised {
    int start = 0, finish = 0, exit = 0;
};

class ActionsRaceTest : public scenery_race::SceneryRaceTest {
protected:
    static std::vector<size_t> Subscribers() {
        return {W::onInitializeRaceAction.Count(),     W::onStepUpdateAction.Count(),
                W::onAllCarsReachedEndAction.Count(),  W::onBackToMenuAction.Count(),
                W::onCloseFinishAction.Count(),        RaceVisualsWorld_Manager::onCloseFinishStateAction.Count(),
                TrackLine::onVisualizeLineChange.Count(), RaceAction_FinishLine_Mirror::onGlobalMirrorChange.Count()};
    }
};

class ActionsInEachWorldTest : public ActionsRaceTest, public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(ActionsInEachWorldTest, EveryActionGetsTheRacesStartFinishAndExitOnceAndTheCountdownThePropsAndThePlayersPassageSetThemOff) {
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

    // The countdown's numbers, 3 first, hidden while the race loads.
    auto* countdown = Find<StartSceneryAnimation>(actions);
    ASSERT_NE(countdown, nullptr);
    std::vector<ReadyNumbers*> numbers;
    for (auto& a : countdown->animations) numbers.push_back(a->gameObject()->GetComponent<ReadyNumbers>());
    ASSERT_EQ(numbers.size(), 3u);
    for (ReadyNumbers* n : numbers) EXPECT_FALSE(n->body->enabled());
    struct Shown {
        float first = -1, last = -1;
    };
    std::vector<Shown> shown(3);
    int together = 0;
    // The props' looks in the driven direction.
    std::vector<VisualsColProp_Controller*> looks = Live<VisualsColProp_Controller>();
    ASSERT_EQ(looks.size(), 4u);
    // The props stand at the road's edges; one is moved into the player's path, which the countdown's
    // rolling start drives straight along.
    Car_Controller* player = Player();
    ASSERT_NE(player, nullptr);
    VisualsColProp_Controller* target = looks.front();
    auto* hub = target->gameObject()->GetComponent<ColProp>();
    ASSERT_TRUE(hub && hub->gameplayColProp) << "the looks found their prop";
    engine::Transform* car = player->gameplayCar->transform();
    hub->gameplayColProp->transform()->SetPosition(car->position() + car->forward() * 15.0f);
    VisualsColProp_Controller* hit = nullptr;
    int shards = 0;
    // The last bird takes off first; its body leaves its perch under the flight.
    engine::Transform* lastBird = birds->renderers.back()->transform();
    const float perch = lastBird->localPosition().y;
    float climbed = 0;

    // The countdown runs, the player knocks the prop at the start, the player's car crosses the scenery zone.
    bool passed = false;
    const RaceGameplay_RuntimeData& race = *RaceGameplay_RuntimeData::instance;
    const float total = RaceGameplay_Config::Current().initialCountdownTime;
    for (int frame = 0, passFrame = -1; frame < 60 * 40 && !(passed && race.raceStarted && hit && frame > passFrame + 40); ++frame) {
        engine::Engine::RunFrame();
        const float elapsed = total - race.countDownTimer;
        int on = 0;
        for (size_t i = 0; i < 3; ++i)
            if (numbers[i]->body->enabled()) {
                ++on;
                if (shown[i].first < 0) shown[i].first = elapsed;
                shown[i].last = race.raceStarted ? total + 1 : elapsed;
                EXPECT_EQ(numbers[i]->shadow->enabled(), true);
            }
        together += on > 1;
        for (auto* l : looks)
            if (!hit && !l->deactivateRenderers.front()->enabled()) hit = l;
        if (hit) shards = std::max(shards, hit->effect->particleCount());
        if (!passed && video->video && video->video->isPlaying()) {
            passed = true;
            passFrame = frame;
        }
        if (passed && frame == passFrame + 30) climbed = lastBird->localPosition().y - perch;
    }
    ASSERT_TRUE(passed) << "the player reached the scenery zone";
    EXPECT_TRUE(birds->renderers.front()->enabled()) << "the birds take off";
    EXPECT_GT(climbed, 0.5f) << "the take-off clip lifts the bird";
    for (auto* s : splines) EXPECT_TRUE(s->visualRenderers.front()->enabled());
    // Each number showed during its second of the countdown, one at a time, and none after the start.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(3 - i);
        EXPECT_NEAR(shown[i].first, 1.85f + i, 0.05f);
        EXPECT_NEAR(shown[i].last, 2.85f + i, 0.05f);
        EXPECT_FALSE(numbers[i]->body->enabled());
    }
    EXPECT_EQ(together, 0);
    // The player's car knocked the prop: its cone is hidden, its shards fly and the prop itself was thrown.
    ASSERT_EQ(hit, target) << "the player's car drove into the prop";
    EXPECT_GT(shards, 0);
    EXPECT_NE(hub->gameplayColProp->gameObject()->layer(), GameplayColProp_Controller::kRestLayer) << "knocked away";
    // A race initialisation shows the looks again and puts the prop back at rest a frame later.
    EXPECT_FALSE(hit->deactivateRenderers.front()->enabled());
    GameplayColProp_Controller::onInitializeRaceAction.Invoke();
    EXPECT_TRUE(hit->deactivateRenderers.front()->enabled());
    engine::Engine::RunFrames(2);
    EXPECT_EQ(hub->gameplayColProp->gameObject()->layer(), GameplayColProp_Controller::kRestLayer);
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
