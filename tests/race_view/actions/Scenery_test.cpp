// The guide line, the prop visuals, the firework and the start numbers.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/core/Random.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/VisualEffect.h"
#include "race_view/scenery/Firework.h"
#include "race/race/ColProp.h"
#include "race/race/GameplayColProp_Controller.h"
#include "race_view/scenery/PropVisualsLink.h"
#include "race_view/scenery/ReadyNumbers.h"
#include "race_view/scenery/StartSceneryAnimation.h"
#include "race_view/scenery/TrackLine.h"
#include "race_view/scenery/VisualsColProp_Controller.h"
#include "tests/race_view/actions/ActionScene.h"

using namespace actions_test;

namespace {

// Tests the scenery that surrounds a race. The guide line is driven through its static setting and
// its per-line selection, the start animation through race steps, and the firework through plain
// engine frames. Props and start numbers are called directly and judged by which renderers are
// enabled. The last test wakes a visual prop and checks which gameplay prop it finds by path. The
// guide line's setting is shared by all lines and outlives a scene, so the fixture switches it off
// after each test.
class SceneryTest : public ActionTest {
protected:
    void TearDown() override {
        TrackLine::Set_TrackGuideLineState_Global(false);
        ActionTest::TearDown();
    }
    TrackLine* Line(const std::string& name) {
        auto* line = Add<TrackLine>(name);
        line->mainLineRenderer = line->gameObject()->AddComponent<engine::LineRenderer>();
        line->mainLineRenderer->SetEnabled(false);  // as the scenes author them
        // Lines subscribe when enabled, and they were enabled before their renderer was set.
        line->SetEnabled(false);
        line->SetEnabled(true);
        return line;
    }
};

// Selecting or deselecting hides the line at once and waits for the next evaluation. Evaluating
// shows it if it is selected and the setting is on. Changing the setting evaluates the listening
// lines straight away.
TEST_F(SceneryTest, TheGuideLineShowsOnlyWithBothSwitchesOnAndHidesAtOnceWhenEitherGoesOff) {
    TrackLine* used = Line("Line");
    TrackLine* other = Line("Loop Line");
    // Inside this test the local type hides the fixture's Step method.
    struct Step {
        const char* what;
        std::function<void()> act;
        bool usedShown, otherShown;
    };
    // The rows run in order and each starts from the state the previous one left, so moving or
    // removing a row changes what the later ones should expect.
    const Step steps[] = {
        {"selecting the line hides it until shown", [&] { used->Set_TrackGuideLineState_Local(true); }, false, false},
        {"shown with the setting off", [&] { used->Set_TrackGuideLineState(); }, false, false},
        {"the setting on shows the selected line at once", [] { TrackLine::Set_TrackGuideLineState_Global(true); }, true,
         false},
        {"selecting it again hides it", [&] { used->Set_TrackGuideLineState_Local(true); }, false, false},
        {"the next evaluation shows it", [&] { used->Set_TrackGuideLineState(); }, true, false},
        {"deselecting hides it at once", [&] { used->Set_TrackGuideLineState_Local(false); }, false, false},
        {"and keeps it hidden", [&] { TrackLine::Set_TrackGuideLineState_Global(true); }, false, false},
        {"the other selected", [&] { other->Set_TrackGuideLineState_Local(true); other->Set_TrackGuideLineState(); },
         false, true},
        {"the setting off hides it at once", [] { TrackLine::Set_TrackGuideLineState_Global(false); }, false, false},
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(used->mainLineRenderer->enabled(), s.usedShown) << s.what;
        // The second line is checked on every row too, which shows that selecting one line leaves
        // the other alone.
        EXPECT_EQ(other->mainLineRenderer->enabled(), s.otherShown) << s.what;
    }
}

TEST_F(SceneryTest, OnlyEnabledLinesWithARendererFollowTheSetting) {
    // The event is static, so the test compares with the count it found instead of assuming zero.
    const size_t before = TrackLine::onVisualizeLineChange.Count();
    TrackLine* line = Line("Line");
    auto* bare = Add<TrackLine>("No Renderer");
    // Line switches its component off and on, yet it must end up subscribed exactly once.
    EXPECT_EQ(TrackLine::onVisualizeLineChange.Count(), before + 1) << "a line without a renderer never listens";
    line->Set_TrackGuideLineState_Local(true);
    line->SetEnabled(false);
    TrackLine::Set_TrackGuideLineState_Global(true);
    EXPECT_FALSE(line->mainLineRenderer->enabled()) << "disabled, it does not follow";
    line->SetEnabled(true);
    // The setting is already on. Setting it again notifies the line that has just been enabled
    // once more.
    TrackLine::Set_TrackGuideLineState_Global(true);
    EXPECT_TRUE(line->mainLineRenderer->enabled());
    // Both calls are made with no renderer set and must simply do nothing visible.
    bare->Set_TrackGuideLineState_Local(true);
    bare->Set_TrackGuideLineState();
    engine::DestroyImmediate(line->gameObject());
    EXPECT_EQ(TrackLine::onVisualizeLineChange.Count(), before);
}

TEST_F(SceneryTest, APropHitTwicePlaysItsEffectTwiceAndStaysHiddenUntilReset) {
    auto* prop = Add<VisualsColProp_Controller>("Cone");
    auto* effect = prop->gameObject()->AddComponent<engine::ParticleSystem>();
    effect->playOnAwake = false;
    effect->loop = false;
    // With no steady emission the burst is the sole source of particles, so the count below is
    // exact.
    effect->rateOverTime = 0;
    effect->bursts = {{0, 10, 1, 0.01f}};
    // Particles that live five seconds are still there at the second hit, one frame later. The
    // count therefore goes from 10 to 20, and a restart that cleared the first burst would show
    // 10.
    effect->startLifetime = 5;
    prop->effect = effect;
    // The last entry is empty and must be skipped both when hiding and when showing.
    prop->deactivateRenderers = {Mesh("Cone Body"), Mesh("Cone Stripe"), {}};
    Frame();
    for (int hit = 1; hit <= 2; ++hit) {
        prop->PlayVFX();
        Frame();
        EXPECT_EQ(effect->particleCount(), 10 * hit) << "hit " << hit << " fires its burst";
        EXPECT_FALSE(prop->deactivateRenderers[0]->enabled());
        EXPECT_FALSE(prop->deactivateRenderers[1]->enabled());
    }
    prop->OnReset();
    EXPECT_TRUE(prop->deactivateRenderers[0]->enabled());
    EXPECT_TRUE(prop->deactivateRenderers[1]->enabled());
}

TEST_F(SceneryTest, AFireworkWithEqualBoundsFiresAtAFixedInterval) {
    struct Case {
        float min, max;
        bool fixed;
    };
    for (const Case& c : {Case{0.5f, 0.5f, true}, Case{0.2f, 1.0f, false}}) {
        // A fixed seed makes the random intervals the same on each run.
        engine::Random::InitState(3);
        auto* firework = Add<Firework>("Firework");
        // The firework is given just the visual effect. The particle system on the same object
        // must fire through it.
        auto* fx = firework->gameObject()->AddComponent<engine::VisualEffect>();
        auto* particles = firework->gameObject()->AddComponent<engine::ParticleSystem>();
        particles->playOnAwake = false;
        particles->loop = false;
        particles->rateOverTime = 0;
        particles->bursts = {{0, 5, 1, 0.01f}};
        firework->effect = fx;
        firework->minTime = c.min;
        firework->maxTime = c.max;
        std::vector<int> fired;
        // 360 frames are six seconds, enough for about twelve firings at half a second, and for
        // several even if each wait lasts the full second.
        for (int frame = 1; frame <= 360; ++frame) {
            const int before = fx->playCount();
            Frame();
            if (fx->playCount() != before) fired.push_back(frame);
        }
        // Three firings give at least two gaps, the fewest that can show whether the interval is
        // constant.
        ASSERT_GE(fired.size(), 3u) << c.min;
        std::set<int> gaps;
        // A set keeps different gaps once each, so a single entry means that every interval was
        // equal.
        for (size_t i = 1; i < fired.size(); ++i) gaps.insert(fired[i] - fired[i - 1]);
        if (c.fixed) {
            ASSERT_EQ(gaps.size(), 1u) << "one interval";
            EXPECT_NEAR(*gaps.begin(), 30, 1) << "half a second of 1/60 s frames";
            EXPECT_GT(particles->particleCount(), 0) << "the effect fires its particles";
        } else {
            EXPECT_GT(gaps.size(), 1u);
            // Bounds of 0.2 and 1.0 s are 12 and 60 frames. The limit of 61 allows for a wait that
            // ends just after a frame.
            for (int g : gaps) EXPECT_TRUE(g >= 12 && g <= 61) << g;
        }
        engine::DestroyImmediate(firework->gameObject());
    }
}

TEST_F(SceneryTest, ANumberShowsAndHidesWithItsShadow) {
    auto* number = Add<ReadyNumbers>("3");
    number->body = Mesh("3 Body");
    number->shadow = Mesh("3 Shadow");
    // Starts with hiding because a new renderer is visible, so a call that did nothing would fail
    // at once.
    for (bool on : {false, true, false}) {
        number->ActiveNumber(on);
        EXPECT_EQ(number->body->enabled(), on);
        EXPECT_EQ(number->shadow->enabled(), on);
    }
    // A number without a shadow must still show its body.
    number->shadow.reset();
    number->ActiveNumber(true);
    EXPECT_TRUE(number->body->enabled());
}

TEST_F(SceneryTest, TheStartAnimationShowsANumberAtItsSecondOfRaceFramesAndRewindsAtEveryRaceStart) {
    auto* number = Add<ReadyNumbers>("3");
    number->body = Mesh("3 Body");
    number->shadow = Mesh("3 Shadow");
    // Shown from the race's first second to its second, as the start scenery's clip says.
    clips.push_back(std::make_unique<engine::AnimationClip>("Countdown 3"));
    // The reference stays valid if the vector grows, because the vector holds pointers and the
    // clip itself does not move.
    engine::AnimationClip& clip = *clips.back();
    clip.length = 2.5f;
    // The value before the empty braces is what ActiveNumber receives: 0 hides at the start, 1
    // shows at one second and 0 hides again at two.
    clip.events = {{0, "ActiveNumber", 0, 0, {}}, {1, "ActiveNumber", 0, 1, {}}, {2, "ActiveNumber", 0, 0, {}}};
    auto* animation = number->gameObject()->AddComponent<engine::Animation>();
    animation->playAutomatically = false;
    animation->SetClip(&clip);
    // With the component disabled, engine frames do not play the clip; the start scenery moves it
    // on from race steps.
    animation->SetEnabled(false);
    auto* start = Add<StartSceneryAnimation>("Countdown");
    // The second handle is empty and must be passed over.
    start->animations = {engine::Handle<engine::Animation>(animation), {}};
    Frame();
    // Loading took its time: engine frames without race frames leave the number as the scene had it.
    engine::Engine::RunFrames(90);
    EXPECT_TRUE(number->body->enabled());
    RaceStart();
    struct Case {
        int raceFrames;  // since the race start, 1/60 s each
        bool shown;
    };
    // The second round begins from a rewind made while the number was showing, so its first check
    // proves that the rewind hides it again.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        int stepped = 0;
        // The frames straddle each event: 58 and 62 around one second at 60, 118 and 122 around
        // two seconds at 120. Frame 200 lies beyond the clip's end at 150, where the number must
        // stay hidden.
        for (Case c : {Case{1, false}, {58, false}, {62, true}, {118, true}, {122, false}, {200, false}}) {
            // The table counts frames from the race start, so just the difference from the last
            // row is stepped.
            Step(c.raceFrames - stepped);
            stepped = c.raceFrames;
            EXPECT_EQ(number->body->enabled(), c.shown) << c.raceFrames;
            EXPECT_EQ(number->shadow->enabled(), c.shown) << c.raceFrames;
        }
        // Left while the number shows, the next race starts with it hidden again.
        RaceStart();
        // Seventy steps pass the one-second mark but not the two-second one, so the number is
        // showing when the race restarts.
        Step(70);
        ASSERT_TRUE(number->body->enabled());
        RaceStart();
    }
    EXPECT_FALSE(animation->enabled()) << "only race frames move it";
}

TEST_F(SceneryTest, PropLooksFindTheirPropByItsPathAndAMissingOneIsOnlyLogged) {
    // The prop in the gameplay scene, under its direction's root.
    auto* root = engine::GameObject::Create("Track 0");
    auto* props = engine::GameObject::Create("Props", root->transform());
    auto* prop = engine::GameObject::Create("Prop 0", props->transform())->AddComponent<GameplayColProp_Controller>();
    struct Case {
        std::string path;
        bool found;
    };
    // The failing paths miss at the last part and at the root. An empty path means that no prop
    // was named, which is no error and logs nothing.
    for (const Case& c : {Case{"Track 0/Props/Prop 0", true}, {"Track 0/Props/Prop 9", false}, {"Track 1/Props/Prop 0", false},
                          {"", false}}) {
        SCOPED_TRACE(c.path);
        testing_support::LogCapture log;
        // As the visual scene reads it: the link and the hub filled, then woken together.
        auto* looks = engine::GameObject::Create("Prop Looks");
        // Made inactive first so that the components do not wake as they are added. Otherwise the
        // link would look for its prop before its path and hub were set.
        looks->SetActive(false);
        auto* link = looks->AddComponent<PropVisualsLink>();
        auto* hub = looks->AddComponent<ColProp>();
        link->gameplayProp = c.path;
        link->colProp = hub;
        looks->SetActive(true);
        EXPECT_EQ(hub->gameplayColProp.get(), c.found ? prop : nullptr);
        // The condition groups as found or empty: either gives no log line, while a named prop
        // that is missing gives exactly one. The capture is new for each case, so earlier lines do
        // not count.
        EXPECT_EQ(log.lines().size(), c.found || c.path.empty() ? 0u : 1u);
        engine::DestroyImmediate(looks);
    }
}

}  // namespace
