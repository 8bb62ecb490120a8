// The animator rebound to its object and posed by a zero step, parameters the controller lacks refused
// with a log line, and clip events calling named methods of the animated object's components.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneManager.h"
#include "tests/support/TestSupport.h"

using namespace engine;

namespace {

// Tests how an animator drives clip events and its own parameters, using one object that carries
// both the animator and a component recording the calls it receives. A trigger moves the graph
// from Idle to Show, and stepping on from there passes events at 0.5, 1 and 1.5 seconds, the last
// of which names a method that nobody has. The update that takes the transition leaves the clip at
// its start, so the times in the tests count from the update after it.
struct Caller : Component {
    std::vector<std::string> calls;
    void Call_OpenDoor() { calls.push_back("door"); }
    void Call_PlaySound(std::string clip) { calls.push_back(clip); }
};

class AnimatorEvents : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::CreateScene("Anim");
        // SetUp runs before every test, but the method names need registering just once per
        // process, hence the static flag.
        static bool registered = false;
        if (!registered) {
            registered = true;
            Messages::Register("Call_OpenDoor", &Caller::Call_OpenDoor);
            Messages::Register("Call_PlaySound", &Caller::Call_PlaySound);
        }
        root = GameObject::Create("Unlock");
        caller = root->AddComponent<Caller>();
        show.length = 2;
        // An empty path means the animated object itself. Its x scale grows by 2 per second, from
        // 1 to 5.
        show.SetCurve("", "Transform.localScale.x", AnimationCurve::Linear(0, 1, 2, 5));
        show.events = {{0.5f, "Call_OpenDoor"}, {1.0f, "Call_PlaySound", 0, 0, "Get Star"}, {1.5f, "Call_Nothing"}};
        using C = AnimatorGraph;
        // The trailing 2 is the integer's default, the value that Rebind has to bring back.
        controller.parameters = {{"Show", C::ParameterType::Trigger}, {"StarsNumber", C::ParameterType::Int, 2}};
        controller.states = {{"Idle"}, {"Show", Handle<AnimationClip>(&show)}};
        // The transition gives no source state, yet it must apply while the animator is in Idle.
        controller.transitions = {{"", "Show", {{"Show", C::ConditionMode::If}}}};
        controller.defaultState = "Idle";
        animator = root->AddComponent<Animator>();
        animator->SetController(&controller);
    }
    GameObject* root = nullptr;
    Caller* caller = nullptr;
    Animator* animator = nullptr;
    AnimationClip show{"Show"};
    AnimatorGraph controller{"Unlock"};
};

TEST_F(AnimatorEvents, EventsCallTheirMethodsOnceEachInTheFrameThatPassesThem) {
    animator->SetTrigger("Show");
    // Enters Show at time 0. If this 0.1 s counted, the first step below would already reach 0.5 s
    // and open the door.
    animator->Update(0.1f);
    ASSERT_EQ(animator->currentState(), "Show");
    struct Step {
        float seconds;
        std::vector<std::string> calls;
    } steps[] = {{0.4f, {}}, {0.1f, {"door"}}, {0.49f, {"door"}}, {0.02f, {"door", "Get Star"}}, {0.5f, {"door", "Get Star"}}};
    // The running times are 0.4, 0.5, 0.99, 1.01 and 1.51 s. An event at exactly the time reached
    // is called, and the last step passes the event without a receiver, which adds nothing to the
    // list.
    for (const auto& s : steps) {
        animator->Update(s.seconds);
        EXPECT_EQ(caller->calls, s.calls) << "after " << s.seconds;
    }
}

TEST_F(AnimatorEvents, AnEventNamingNoMethodIsLogged) {
    testing_support::LogCapture log;
    animator->SetTrigger("Show");
    animator->Update(0);
    // One long step passes all three events. The two before the bad one must still arrive.
    animator->Update(1.6f);
    EXPECT_TRUE(log.Contains("Message Call_Nothing has no receiver on Unlock"));
    EXPECT_EQ(caller->calls.size(), 2u);
}

TEST_F(AnimatorEvents, RebindAndAZeroStepPoseTheDefaultStateWithDefaultValues) {
    animator->SetInteger("StarsNumber", 5);
    animator->SetTrigger("Show");
    animator->Update(1.2f);
    // Show now stands at 0.3 s with a scale of 1.6, so the scale of 1 expected at the end cannot
    // be left over from this pose.
    animator->Update(0.3f);
    ASSERT_EQ(animator->currentState(), "Show");
    // Rebinding resets both the state and the parameters: the 5 set above gives way to the
    // default.
    animator->Rebind();
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_EQ(animator->GetInteger("StarsNumber"), 2);
    // A zero step after the trigger takes the transition and poses the clip at its start.
    animator->SetTrigger("Show");
    animator->Update(0);
    EXPECT_EQ(animator->currentState(), "Show");
    EXPECT_FLOAT_EQ(root->transform()->localScale().x, 1);
}

TEST_F(AnimatorEvents, AParameterTheControllerLacksIsLoggedAndNotSet) {
    testing_support::LogCapture log;
    animator->SetTrigger("Reset");
    animator->SetBool("Multiple", true);
    EXPECT_TRUE(log.Contains("Animator: parameter Reset does not exist on Unlock"));
    EXPECT_TRUE(log.Contains("Animator: parameter Multiple does not exist on Unlock"));
    EXPECT_FALSE(animator->GetBool("Multiple"));
    // The refused trigger must not set off the Show transition in its place.
    animator->Update(0.5f);
    EXPECT_EQ(animator->currentState(), "Idle");
}

}  // namespace
