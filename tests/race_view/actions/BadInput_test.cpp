// Actions as a careless scene may author them: no targets, degenerate splines and delays, empty lists,
// materials without glow, videos without frames, and actions destroyed while the race raises its events.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "race_view/actions/RaceAction_ApplyForce.h"
#include "race_view/actions/RaceAction_BezierCurve.h"
#include "race_view/actions/RaceAction_Bird.h"
#include "race_view/actions/RaceAction_BlinkGlow.h"
#include "race_view/actions/RaceAction_CarShadow.h"
#include "race_view/actions/RaceAction_CloseFinish.h"
#include "race_view/actions/RaceAction_Dolphin.h"
#include "race_view/actions/RaceAction_FinishLine.h"
#include "race_view/actions/RaceAction_Helicopter.h"
#include "race_view/actions/RaceAction_HotAirBalloon.h"
#include "race_view/actions/RaceAction_LinearMovement.h"
#include "race_view/actions/RaceAction_PingPongMovement.h"
#include "race_view/actions/RaceAction_PlayAnimation.h"
#include "race_view/actions/RaceAction_PlaySound.h"
#include "race_view/actions/RaceAction_PlayVideo.h"
#include "race_view/actions/RaceAction_Rain.h"
#include "race_view/actions/RaceAction_RotateGo.h"
#include "race_view/actions/RaceAction_RotateLoop.h"
#include "race_view/actions/RaceAction_Sea.h"
#include "race_view/actions/RaceAction_SpriteLoop.h"
#include "race_view/actions/RaceAction_WaterFloating.h"
#include "race_view/scenery/Firework.h"
#include "race_view/scenery/ReadyNumbers.h"
#include "race_view/scenery/VisualsColProp_Controller.h"
#include "tests/race_view/actions/ActionScene.h"

using namespace actions_test;

namespace {

// Checks that actions and scenery survive incomplete setups. EveryKindWithoutTargets builds one
// bare action of each listed kind. One test sends these through a whole race, and another destroys
// them in the middle of a step event. The remaining tests each take one faulty input, such as a
// spline of one point, a material lacking its glow keyword or a video clip with no frames, and
// check what the action does with it. Where a test has few assertions, passing means that the
// calls returned.
class BadInputTest : public ActionTest {};

// Every kind, with nothing to act on.
std::vector<RaceAction*> EveryKindWithoutTargets() {
    // The list holds plain pointers; the scene's objects own the actions, so an entry is valid
    // just until its object is destroyed.
    std::vector<RaceAction*> all;
    // The generic parameter lets one helper take each concrete type, set the inherited flag and
    // store it as a base pointer. With autoStart set, the actions are asked to run from the race
    // start, before any player enters.
    auto add = [&](auto* a) {
        a->autoStart = true;
        all.push_back(a);
    };
    auto make = [](const char* name) { return engine::GameObject::Create(name); };
    add(make("Bird")->AddComponent<RaceAction_Bird>());
    add(make("Dolphin")->AddComponent<RaceAction_Dolphin>());
    add(make("Helicopter")->AddComponent<RaceAction_Helicopter>());
    add(make("Balloon")->AddComponent<RaceAction_HotAirBalloon>());
    add(make("Force")->AddComponent<RaceAction_ApplyForce>());
    add(make("Bezier")->AddComponent<RaceAction_BezierCurve>());
    add(make("Blink")->AddComponent<RaceAction_BlinkGlow>());
    add(make("Shadow")->AddComponent<RaceAction_CarShadow>());
    add(make("Close")->AddComponent<RaceAction_CloseFinish>());
    add(make("Finish")->AddComponent<RaceAction_FinishLine>());
    add(make("Linear")->AddComponent<RaceAction_LinearMovement>());
    add(make("Ping")->AddComponent<RaceAction_PingPongMovement>());
    add(make("Anim")->AddComponent<RaceAction_PlayAnimation>());
    add(make("Sound")->AddComponent<RaceAction_PlaySound>());
    add(make("Video")->AddComponent<RaceAction_PlayVideo>());
    add(make("Rain")->AddComponent<RaceAction_Rain>());
    add(make("Rotate")->AddComponent<RaceAction_RotateGo>());
    add(make("Swing")->AddComponent<RaceAction_RotateLoop>());
    add(make("Sea")->AddComponent<RaceAction_Sea>());
    add(make("Sprites")->AddComponent<RaceAction_SpriteLoop>());
    add(make("Float")->AddComponent<RaceAction_WaterFloating>());
    return all;
}

TEST_F(BadInputTest, ActionsWithoutTargetsTakeEveryEventQuietly) {
    std::vector<RaceAction*> all = EveryKindWithoutTargets();
    // Matches the number of add calls above, so a kind added there needs this number raised too.
    ASSERT_EQ(all.size(), 21u);
    Frame();
    RaceStart();
    for (RaceAction* a : all) {
        a->ExecutePlayerEnter(nullptr);
        // The second entry reaches an action that has already been entered, so entering must be
        // repeatable.
        a->ExecutePlayerEnter(nullptr);
    }
    Step(3);
    CloseFinish();
    RaceAction_CloseFinish::CloseFinishState(true);
    RaceFinish();
    // The exits come after the finish, when an action may already have stopped itself.
    for (RaceAction* a : all) a->ExecutePlayerExit(nullptr);
    Step();
    RaceExit();
    auto* prop = Add<VisualsColProp_Controller>("Prop");
    prop->PlayVFX();
    prop->OnReset();
    auto* firework = Add<Firework>("Firework");
    // A zero interval is the extreme case for a repeating timer: the frames below must still
    // return.
    firework->minTime = firework->maxTime = 0;
    Frame();
    Frame();
    // Neither the body nor the shadow is set here, so showing the number has nothing to switch.
    Add<ReadyNumbers>("Number")->ActiveNumber(true);
}

TEST_F(BadInputTest, ASplineOfOnePointStandsStillWithoutEndingALoop) {
    auto* spline = Add<engine::BezierSpline>("Dot");
    // One point gives a path of no length, where dividing by the length or by the number of
    // segments would yield a value that is not finite.
    spline->points = {engine::BezierPoint{{1, 2, 3}, {0, 0, 0}, {0, 0, 0}}};
    for (engine::TravelMode mode : {engine::TravelMode::Loop, engine::TravelMode::Once}) {
        auto* walker = Add<engine::BezierWalker>("Walker");
        walker->spline = spline;
        auto* action = Add<RaceAction_BezierCurve>("Traffic");
        action->travelsData.push_back({walker, 5, false, 0, mode});
        Frame();
        RaceStart();
        action->ExecutePlayerEnter(nullptr);
        Step(60);
        const engine::Vector3 p = walker->transform()->position();
        // One bad division would spread through the position, so each coordinate is checked before
        // the distance to the point is measured.
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
        EXPECT_NEAR(glm::length(p - engine::Vector3{1, 2, 3}), 0, 1e-4f);
        EXPECT_TRUE(std::isfinite(walker->NormalizedT));
        // A looping trip has no end and must stay active. For a single trip the test leaves the
        // state open, since it may count as finished at once.
        if (mode == engine::TravelMode::Loop) {
            EXPECT_TRUE(action->playerState);
        }
        // The spline serves both rounds, but the action goes, so the second round's events do not
        // drive the first round's walker.
        engine::DestroyImmediate(action->gameObject());
    }
}

TEST_F(BadInputTest, AMaterialWithoutTheGlowKeywordGetsItOnTheFirstBlink) {
    auto* blink = Add<RaceAction_BlinkGlow>("Sign");
    engine::Material* plain = NewMaterial();
    plain->SetColor("_EmissionColor", {1, 0.5f, 0, 1});
    // Without this precondition the test could pass on a material that had the keyword from the
    // start.
    ASSERT_FALSE(plain->IsKeywordEnabled("_EMISSION"));
    // The second entry is empty and must be passed over when the glow switches.
    blink->meshes = {Mesh("Letter", plain), {}};
    blink->blinkRate = 2;
    Frame();
    blink->ExecutePlayerEnter(nullptr);
    Step(3);
    // Read through the renderer rather than from plain, because the blink may have given the
    // renderer a copy of the material.
    EXPECT_TRUE(blink->meshes[0]->sharedMaterial()->IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(blink->meshes[0]->sharedMaterial()->GetColor("_EmissionColor").g, 0.5f) << "a copy keeps the colour";
}

TEST_F(BadInputTest, AVideoWithoutFramesDoesNotPlayAndSaysSoOnce) {
    testing_support::LogCapture log;
    engine::VideoClip empty("empty");
    auto* action = Add<RaceAction_PlayVideo>("Screen");
    auto* player = action->gameObject()->AddComponent<engine::VideoPlayer>();
    player->clip = &empty;
    player->targetMaterialRenderer = Mesh("Screen Body");
    action->video = player;
    Frame();
    // Entering again and again retries the same empty clip. Each try must leave the player
    // stopped, and the later ones must stay silent.
    for (int i = 0; i < 3; ++i) {
        action->ExecutePlayerEnter(nullptr);
        Frame();
        EXPECT_FALSE(player->isPlaying());
    }
    action->ExecutePlayerExit(nullptr);
    // Having no clip at all is a separate case: this fourth entry must not add another line about
    // missing frames.
    player->clip.reset();
    action->ExecutePlayerEnter(nullptr);
    EXPECT_EQ(log.Count("no frames"), 1);
}

TEST_F(BadInputTest, AnActionDestroyedWhileTheRaceRaisesItsEventsIsSkipped) {
    // The first action to step destroys the others at once, in the middle of the race's step event.
    struct Destroyer : RaceAction {
        std::vector<engine::GameObject*> victims;
        void Base_Step() override {
            for (auto* v : victims) engine::DestroyImmediate(v);
            // The pointers dangle once their objects are gone, so the list is emptied before the
            // second step comes round.
            victims.clear();
        }
    };
    // Created before the victims so that its step runs while theirs are still waiting in the same
    // event. No player enters it, so its Base_Step has to be reached without one.
    auto* destroyer = engine::GameObject::Create("Destroyer")->AddComponent<Destroyer>();
    std::vector<RaceAction*> victims = EveryKindWithoutTargets();
    for (RaceAction* v : victims) destroyer->victims.push_back(v->gameObject());
    // Counted before the first frame: the actions have subscribed by the time they are created,
    // not when they start.
    const size_t subscribers = W::onStepUpdateAction.Count();
    Frame();
    RaceStart();
    Step();
    // The 21 victims must take 21 subscriptions with them, even though they were removed while the
    // event was being raised.
    EXPECT_EQ(W::onStepUpdateAction.Count(), subscribers - victims.size());
    Step();
    RaceFinish();
    RaceExit();
    engine::DestroyImmediate(destroyer->gameObject());
    // The events are static and outlive the scene, so a subscription left behind would still be
    // called in later tests.
    EXPECT_EQ(W::onStepUpdateAction.Count(), 0u);
    EXPECT_EQ(W::onInitializeRaceAction.Count(), 0u);
}

}  // namespace
