// The car-unlock scene on the built car bundles: the lens by screen shape and car count, the stars' start
// times, the "Show" trigger only once every car stands and half a second more, several cars moving the
// container, a failing car or a missing end event still completing the screen, and the engine sounds.
#include "meta/displays/car_unlock/CarUnlock_Manager.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/camerarig/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Display.h"
#include "meta/displays/car_display/CarDisplay_Manager.h"
#include "meta/displays/car_unlock/AnimCaller.h"
#include "meta/displays/car_unlock/HeroInfoCreation.h"
#include "meta/displays/car_unlock/StarAnimation.h"
#include "tests/meta/displays/DisplayFixture.h"

using namespace engine;

namespace {

// Checks the manager's and the card's static formulas on plain numbers, then runs the manager on a
// small hierarchy built by hand instead of the scene. The fixture supplies a two-second clip with
// its events, an animator graph and two car slots. Show places the cars, waits, fires the
// animator's trigger, and the clip's end event leads to the completion callback that the tests
// count. The last test uses a card without the manager and times its stars.
TEST(CarUnlockLens, FieldOfViewByScreenShapeAndCarCount) {
    struct Case {
        float aspect;
        bool multiple;
        float fov;
    } cases[] = {{16 / 9.0f, false, 30}, {16 / 9.0f, true, 31.5f}, {4 / 3.0f, false, 48}, {4 / 3.0f, true, 48},
                 {1.55f, false, 30}, {1.549f, true, 48}};
    for (const auto& c : cases) EXPECT_EQ(CarUnlock_Manager::Return_FieldOfView(c.aspect, c.multiple), c.fov) << c.aspect;
}

TEST(CarUnlockStars, SpacingRunsFromTheWidestForOneStarToTheNarrowestFromFour) {
    // Each further star takes 0.05 off the widest spacing, a third of the range from 0.35 to 0.2:
    // three stars give 0.35 - 2 * 0.05 = 0.25. Four reach the narrowest, and six stay there
    // instead of going below it.
    struct Case {
        int count;
        float spacing;
    } cases[] = {{1, 0.35f}, {2, 0.3f}, {3, 0.25f}, {4, 0.2f}, {6, 0.2f}};
    for (const auto& c : cases) EXPECT_NEAR(HeroInfoCreation::Return_StarSpacing(0.2f, 0.35f, c.count), c.spacing, 1e-5);
    EXPECT_EQ(HeroInfoCreation::Return_CardName("blue", true, false), "hc_blueEvo");
    EXPECT_EQ(HeroInfoCreation::Return_CardName("blue", false, false), "hc_blue");
    // Waste wins over evolved and drops the element from the name.
    EXPECT_EQ(HeroInfoCreation::Return_CardName("blue", true, true), "hc_waste");
}

// Builds the manager's hierarchy in code, with the clip and the graph as members, so a test can
// change them before it calls Show.
class CarUnlockTest : public displays_test::DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        ui::Display::SetSize(1920, 1080);
        using C = AnimatorGraph;
        creation.length = 2;
        // The functions are called by name when the clip's time reaches them. The second lies
        // exactly at the clip's end, so the last moment of the clip must still fire it.
        creation.events = {{1.5f, "Call_Engine"}, {2.0f, "Call_Complete"}};
        controller.parameters = {{"Show", C::ParameterType::Trigger}, {"Reset", C::ParameterType::Trigger},
                                 {"Skip", C::ParameterType::Trigger}, {"End", C::ParameterType::Trigger},
                                 {"StarsNumber", C::ParameterType::Int}, {"StarsQuality", C::ParameterType::Int},
                                 {"Multiple", C::ParameterType::Bool}};
        controller.states = {{"Idle"}, {"Creation", Handle<AnimationClip>(&creation)}};
        // This is the graph's one transition, so an animator found in "Creation" proves that the
        // "Show" trigger was set.
        controller.transitions = {{"Idle", "Creation", {{"Show", C::ConditionMode::If}}}};
        controller.defaultState = "Idle";

        GameObject* root = GameObject::Create("CarUnlock");
        // The root stays inactive until all references are filled in, so the manager does not wake
        // up half wired.
        root->SetActive(false);
        manager = root->AddComponent<CarUnlock_Manager>();
        GameObject* anim = GameObject::Create("Creation", root->transform());
        animator = anim->AddComponent<Animator>();
        animator->SetController(&controller);
        anim->AddComponent<AnimCaller>()->animator = animator;
        manager->animator = {animator};
        manager->carsContainer = GameObject::Create("Cars", root->transform())->transform();
        // Slots are filled in the order of the records: the first record goes to "Car A", the
        // second to "Car B".
        for (const char* name : {"Car A", "Car B"}) {
            GameObject* slot = GameObject::Create(name, manager->carsContainer.get());
            auto* d = slot->AddComponent<CarDisplay_Manager>();
            d->carContainer = GameObject::Create("Container", slot->transform())->transform();
            manager->carDisplay.push_back(d);
        }
        manager->virtualCamera = GameObject::Create("VCam", root->transform())->AddComponent<VirtualCamera>();
        root->SetActive(true);
        Engine::RunFrame();
    }
    CarUnlock_Manager* manager = nullptr;
    Animator* animator = nullptr;
    // The graph points at this clip and the animator at the graph, so both have to live as long as
    // the objects that use them.
    AnimationClip creation{"Creation"};
    AnimatorGraph controller{"CarUnlock"};
    int completions = 0;
};

TEST_F(CarUnlockTest, TheAnimationStartsHalfASecondAfterEveryCarStands) {
    EXPECT_EQ(CarUnlock_Manager::instance.get(), manager);
    EXPECT_FALSE(animator->enabled()) << "animators wait for a showing";
    manager->Show({{"acunanx", "red", 2}}, 2, 1, [this] { ++completions; });
    EXPECT_TRUE(manager->Return_Loading());
    ASSERT_TRUE(RunUntil([&] { return !manager->carDisplay[0]->Return_Loading(); }));
    // The delay is measured on unscaled time, from the first frame in which the car has finished
    // loading.
    const float placed = Time::unscaledTime();
    ASSERT_TRUE(RunUntil([&] { return animator->currentState() == "Creation"; }));
    // The wait may miss half a second by rounding only, and may run over by at most three frames:
    // 0.499 to 0.55 s.
    EXPECT_GE(Time::unscaledTime() - placed, 0.5f - 1e-3f);
    EXPECT_LE(Time::unscaledTime() - placed, 0.5f + 3 / 60.0f);
    EXPECT_FALSE(manager->Return_Loading());
    EXPECT_FALSE(manager->carDisplay[1]->model) << "a slot beyond the records stays empty";
    EXPECT_EQ(animator->GetInteger("StarsNumber"), 2);
    EXPECT_EQ(animator->GetInteger("StarsQuality"), 1);
    EXPECT_FALSE(animator->GetBool("Multiple"));
    EXPECT_FLOAT_EQ(manager->virtualCamera->lens.fieldOfView, 30);
    // 200 frames are about 3.3 s, enough for the two-second clip.
    ASSERT_TRUE(RunUntil([&] { return completions > 0; }, 200));
    EXPECT_EQ(completions, 1) << "the end event completes the showing once";
    // Two more seconds would reveal a second call, for example from the path that completes a
    // showing whose end event is missing.
    RunFrames(120);
    EXPECT_EQ(completions, 1);
}

TEST_F(CarUnlockTest, SeveralCarsAreUnlockedTogetherAndTheContainerMakesRoom) {
    manager->Show({{"acunanx", "red", 2}, {"forustang", "blue", 3}}, 3, 1, {});
    ASSERT_TRUE(RunUntil([&] { return !manager->Return_Loading(); }));
    EXPECT_TRUE(manager->carDisplay[0]->model && manager->carDisplay[1]->model);
    EXPECT_TRUE(animator->GetBool("Multiple"));
    EXPECT_FLOAT_EQ(manager->virtualCamera->lens.fieldOfView, 31.5f);
    // The container moves aside and back, and turns by -20 degrees, which the Euler angles report
    // as 340.
    EXPECT_NEAR(glm::length(manager->carsContainer->position() - Vector3(0.75f, 0, -2)), 0, 1e-4);
    EXPECT_NEAR(manager->carsContainer->localEulerAngles().y, 340, 1e-3);
}

TEST_F(CarUnlockTest, AFailingCarStillCompletesTheScreen) {
    // The capture has to exist before Show, as the line may be logged while the car is being
    // placed.
    testing_support::LogCapture log;
    manager->Show({{"nosuchcar", "red", 1}}, 1, 1, [this] { ++completions; });
    ASSERT_TRUE(RunUntil([&] { return completions > 0; }, 400));
    EXPECT_TRUE(log.Contains("No template of the car nosuchcar"));
    EXPECT_FALSE(manager->Return_Loading());
}

TEST_F(CarUnlockTest, AnAnimationWithoutItsEndEventCompletesWithALogLine) {
    // The graph points at this same clip, so emptying its events takes effect without setting the
    // controller again.
    creation.events.clear();
    testing_support::LogCapture log;
    manager->Show({{"acunanx", "red", 1}}, 1, 1, [this] { ++completions; });
    ASSERT_TRUE(RunUntil([&] { return completions > 0; }, 600));
    EXPECT_TRUE(log.Contains("The unlock animation ended without its completion event"));
    RunFrames(120);
    EXPECT_EQ(completions, 1);
}

TEST_F(CarUnlockTest, ANewShowingReplacesTheCompletionOfTheLastOne) {
    int first = 0;
    // The first showing is replaced right after its animation starts, about two seconds before its
    // end event, so its callback is still pending when the second Show arrives.
    manager->Show({{"acunanx", "red", 1}}, 1, 1, [&] { ++first; });
    ASSERT_TRUE(RunUntil([&] { return !manager->Return_Loading(); }));
    manager->Show({{"acunanx", "red", 1}}, 1, 1, [this] { ++completions; });
    ASSERT_TRUE(RunUntil([&] { return completions > 0; }, 400));
    EXPECT_EQ(first, 0);
}

TEST_F(CarUnlockTest, StarsStartAtTheirTimesAfterTheCardShowsThem) {
    GameObject* card = GameObject::Create("Card");
    auto* info = card->AddComponent<HeroInfoCreation>();
    for (int i = 0; i < 4; ++i)
        info->starAnimations.push_back(GameObject::Create("Star", card->transform())->AddComponent<StarAnimation>());
    struct Case {
        int stars;
        std::vector<float> starts;
    } cases[] = {{1, {0.8f}}, {4, {0.8f, 1.0f, 1.2f, 1.4f}}, {0, {}}};
    for (const auto& c : cases) {
        // The cases share one card, so the stars of the last case are hidden first; otherwise they
        // would count as already started. UpdateInfo then sets the number of stars, and ShowStars
        // starts their clock.
        info->HideStars();
        info->UpdateInfo(nullptr, nullptr, c.stars, 100, false, "acunanx", "Acunanx", "red", false);
        info->ShowStars();
        const float shown = Time::time();
        // -1 marks a star that never started, and is also the value expected for stars beyond the
        // count. With no stars all four stay at -1, and the card must still report its stars
        // complete.
        std::vector<float> starts(4, -1);
        for (int f = 0; f < 120; ++f) {
            Engine::RunFrame();
            for (int i = 0; i < 4; ++i)
                if (starts[i] < 0 && info->starAnimations[i]->Return_Started()) starts[i] = Time::time() - shown;
        }
        for (int i = 0; i < 4; ++i) {
            const bool due = i < static_cast<int>(c.starts.size());
            EXPECT_NEAR(starts[i], due ? c.starts[i] : -1, 1 / 60.0f + 1e-4) << c.stars << " stars, star " << i;
        }
        EXPECT_TRUE(info->Return_StarsComplete());
    }
}

}  // namespace
