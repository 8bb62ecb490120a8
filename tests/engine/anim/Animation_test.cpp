// Curves, clips bound to an object tree, the animator's state machine and legacy named animations.
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneManager.h"
#include "tests/support/TestSupport.h"

using namespace engine;

// Exercises animation from single curves up to whole state machines. Curves are evaluated
// directly, then clips write them to an object tree through a path and a property name, and the
// animator or the legacy animation component decides which clip plays and at what time. The
// fixture's clip scales the child from 1 to 3 over one second, so the child's x scale serves as a
// clock: a scale of 2 means half a second of clip time. Animators are mostly stepped by hand,
// while one legacy test runs real engine frames.
TEST(Curves, HermiteBetweenKeysAndHeldOutside) {
    AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 4);
    struct Case {
        float t, v;
    };
    // The line rises 2 per unit of time, so 0.5 gives 1. Times before 0 and after 2 hold the end
    // values 0 and 4 and do not carry the slope on.
    for (Case c : {Case{-1, 0}, {0, 0}, {0.5f, 1}, {1, 2}, {2, 4}, {3, 4}}) EXPECT_NEAR(linear.Evaluate(c.t), c.v, 1e-5) << c.t;
    AnimationCurve ease({{0, 0, 0, 0}, {1, 1, 0, 0}});
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-5);
    // With both tangents flat the curve is 3t² - 2t³, which is 0.028 at 0.1.
    EXPECT_LT(ease.Evaluate(0.1f), 0.1f);  // flat tangents start slowly
    EXPECT_EQ(AnimationCurve().Evaluate(3), 0);
}

namespace {
// Notes the events of a clip that reach it.
class EventLog : public Component {
public:
    // Kept in order of arrival, so a test can check sequence and repeats as well as presence.
    std::vector<int> marks;
    void Mark(int value) { marks.push_back(value); }
};
// Makes Mark callable by name, which is how a clip event refers to it.
ENGINE_MESSAGE(EventLog, Mark)

class Animated : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::CreateScene("Anim");
        root = GameObject::Create("root");
        child = GameObject::Create("child", root->transform());
        grow.length = 1;
        // The first argument is the path of the target below the animated object, so "child" must
        // match the name given above.
        grow.SetCurve("child", "Transform.localScale.x", AnimationCurve::Linear(0, 1, 1, 3));
        hide.length = 0.5f;
        hide.SetCurve("", "GameObject.active", AnimationCurve::Constant(0, 0.5f, 0));
    }
    GameObject* root = nullptr;
    GameObject* child = nullptr;
    // The clips are members because controllers and animation components are handed their
    // addresses, and so they must outlive each test's use of them.
    AnimationClip grow{"Grow"}, hide{"Hide"};
};
}  // namespace

TEST_F(Animated, ClipsWriteBoundPropertiesAndSkipUnknownOnes) {
    // Neither the missing object nor the unknown property may stop the valid curve from being
    // written in the same sample.
    grow.SetCurve("missing", "Transform.localScale.x", AnimationCurve::Linear(0, 1, 1, 3));
    grow.SetCurve("child", "Nothing.at.all", AnimationCurve::Linear(0, 1, 1, 3));
    grow.SampleAnimation(*root, 0.5f);
    EXPECT_FLOAT_EQ(child->transform()->localScale().x, 2);
}

TEST_F(Animated, AnimatorFollowsTriggersIntegersAndBooleans) {
    AnimatorGraph controller("Panel");
    using C = AnimatorGraph;
    controller.parameters = {{"Open", C::ParameterType::Trigger}, {"Level", C::ParameterType::Int}, {"Locked", C::ParameterType::Bool}};
    controller.states = {{"Idle"}, {"Grow", Handle<AnimationClip>(&grow)}, {"Top"}};
    // Leaving Idle needs the trigger set and the lock off. Leaving Grow needs Level above 2 and
    // also an exit time of 1, the full length of the clip.
    controller.transitions = {
        {"Idle", "Grow", {{"Open", C::ConditionMode::If}, {"Locked", C::ConditionMode::IfNot}}},
        {"Grow", "Top", {{"Level", C::ConditionMode::Greater, 2}}, true, 1},
    };
    controller.defaultState = "Idle";
    auto* animator = root->AddComponent<Animator>();
    animator->SetController(&controller);
    animator->SetBool("Locked", true);
    animator->SetTrigger("Open");
    animator->Advance(0.1f);
    // The trigger is set but the lock blocks the transition. The trigger has to stay pending,
    // since the later advance succeeds without setting it again.
    EXPECT_EQ(animator->currentState(), "Idle");
    animator->SetBool("Locked", false);
    animator->Advance(0.1f);
    EXPECT_EQ(animator->currentState(), "Grow");
    EXPECT_FALSE(animator->GetBool("Open"));  // used up
    animator->SetInteger("Level", 3);
    animator->Advance(0.5f);
    EXPECT_EQ(animator->currentState(), "Grow");  // waits for its exit time
    // A scale of exactly 2 means that Grow stands at 0.5 s. The 0.1 s advance that entered the
    // state did not count towards its time.
    EXPECT_FLOAT_EQ(child->transform()->localScale().x, 2);
    // This brings Grow to 1.1 s, past its exit time, and Level is still 3, so both requirements
    // now hold.
    animator->Advance(0.6f);
    EXPECT_EQ(animator->currentState(), "Top");
}

TEST_F(Animated, LegacyAnimationPlaysByNameAndStopsAtTheEndOfAOnceClip) {
    auto* animation = root->AddComponent<Animation>();
    // Without this the component could start by itself and hide a fault in playing by name.
    animation->playAutomatically = false;
    animation->AddClip(&grow);
    EXPECT_FALSE(animation->Play("Unknown"));
    EXPECT_TRUE(animation->Play("Grow"));
    EXPECT_TRUE(animation->IsPlaying("Grow"));
    // Thirty frames are about half a second, which puts the scale near 2. The tolerance allows for
    // a frame more or less.
    Engine::RunFrames(30);
    EXPECT_NEAR(child->transform()->localScale().x, 2, 0.05);
    // Seventy frames in all run past the one-second clip, so it must have stopped and left the
    // child at its end value of 3.
    Engine::RunFrames(40);
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_FLOAT_EQ(child->transform()->localScale().x, 3);
}

TEST_F(Animated, GraphReadsFromABundleDefinitionWithClipsByName) {
    // The condition names a parameter and no mode, so a set trigger must satisfy it by default.
    Json definition = {{"parameters", {{{"name", "Show"}, {"type", 3}}}},
                       {"states", {{{"name", "Idle"}}, {{"name", "Grow"}, {"clip", "Grow"}}}},
                       {"transitions", {{{"from", "Idle"}, {"to", "Grow"}, {"conditions", {{{"parameter", "Show"}}}}}}},
                       {"defaultState", "Idle"}};
    // The definition holds clip names only, and this callback turns them into clips. A name it
    // does not know gives null.
    auto graph = AnimatorGraph::FromJson("Panel", definition, [&](std::string_view n) { return n == "Grow" ? &grow : nullptr; });
    ASSERT_NE(graph, nullptr);
    auto* animator = root->AddComponent<Animator>();
    animator->SetController(graph.get());
    animator->SetTrigger("Show");
    animator->Advance(0.25f);
    EXPECT_EQ(animator->currentState(), "Grow");
    // The first advance entered Grow at time 0, so this one reaches 0.25 s and a scale of 1 + 2 *
    // 0.25 = 1.5.
    animator->Advance(0.25f);
    EXPECT_FLOAT_EQ(child->transform()->localScale().x, 1.5f);
    // States given as a number instead of a list make the whole definition fail, and the result is
    // null instead of an empty graph.
    EXPECT_EQ(AnimatorGraph::FromJson("Bad", Json{{"states", 5}}, nullptr), nullptr);
}

TEST_F(Animated, ACopyOfAnAnimatedTemplatePlaysFromTheDefaultState) {
    AnimatorGraph controller("Grower");
    controller.states = {{"Grow", Handle<AnimationClip>(&grow)}};
    controller.defaultState = "Grow";
    auto carTemplate = GameObject::CreateDetached("Template");
    GameObject::Create("child", carTemplate->transform());
    carTemplate->AddComponent<Animator>()->SetController(&controller);
    // The controller was set on the template alone, so the copy has to carry it over and bind the
    // clip to its own child.
    GameObject* copy = Instantiate(*carTemplate);
    auto* animator = copy->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    animator->Advance(0.5f);
    EXPECT_EQ(animator->currentState(), "Grow");
    EXPECT_FLOAT_EQ(copy->transform()->Find("child")->localScale().x, 2);
}

TEST_F(Animated, LegacyAnimationCallsTheEventsItPassesOnceEachFromItsStart) {
    struct Case {
        WrapMode wrap;
        float step;
        std::vector<std::vector<int>> after;  // the marks after each advance
    };
    const Case cases[] = {
        // Played once: the start's event on the first advance, the end's on reaching it, then nothing.
        {WrapMode::Once, 0.25f, {{1}, {1, 2}, {1, 2}, {1, 2, 3}, {1, 2, 3}}},
        // Looping: each pass calls its events again, the start's included.
        {WrapMode::Loop, 0.6f, {{1, 2}, {1, 2, 3, 1}, {1, 2, 3, 1, 2}}},
    };
    // The looping case steps by 0.6 s. The second step goes from 0.6 to 1.2, passing the end (3)
    // and then the new start (1), and the third stops at 0.8 in the second pass and adds 2.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.wrap));
        AnimationClip clip("Marks");
        clip.length = 1;
        clip.wrapMode = c.wrap;
        clip.events = {{0, "Mark", 0, 1, {}}, {0.5f, "Mark", 0, 2, {}}, {1, "Mark", 0, 3, {}}};
        auto* log = root->AddComponent<EventLog>();
        auto* animation = root->AddComponent<Animation>();
        animation->playAutomatically = false;
        animation->SetEnabled(false);  // moved by hand only
        animation->SetClip(&clip);
        ASSERT_TRUE(animation->Play());
        EXPECT_TRUE(log->marks.empty()) << "playing only samples the start";
        for (const auto& expected : c.after) {
            animation->Advance(c.step);
            EXPECT_EQ(log->marks, expected);
        }
        // The component goes before the clip it points to leaves scope, and the next case starts
        // with a single log and a single animation on the root.
        DestroyImmediate(animation);
        DestroyImmediate(log);
    }
}
