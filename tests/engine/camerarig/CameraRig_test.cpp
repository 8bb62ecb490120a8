// The virtual-camera rig: which camera is live, how the brain moves the real camera to it (cuts, eased
// blends, real-time blends), and what each part of a virtual camera does to its pose.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/BezierSpline.h"
#include "engine/camerarig/CameraBrain.h"
#include "engine/camerarig/CameraComposer.h"
#include "engine/camerarig/CameraNoise.h"
#include "engine/camerarig/FollowOffsetBody.h"
#include "engine/camerarig/FollowZoom.h"
#include "engine/camerarig/TrackedDollyBody.h"
#include "engine/camerarig/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "tests/support/TestSupport.h"

using namespace engine;

namespace {

// Gives each test a started engine and an empty active scene, plus helpers for the two sides of
// the rig: virtual cameras that want the view, and the brain that moves the real camera.
class CameraRigTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        NewScene();
    }
    // Also called by tests that restart the engine halfway, since the objects they create next
    // need an active scene again.
    static void NewScene() { SceneManager::SetActiveScene(SceneManager::CreateScene("Test")); }
    VirtualCamera* MakeCamera(const std::string& name, Vector3 at, int64_t priority) {
        GameObject* g = GameObject::Create(name);
        g->transform()->SetPosition(at);
        // With no body or aim component added, the camera's pose is simply that of its object, so
        // tests can read `at` back from the brain.
        auto* v = g->AddComponent<VirtualCamera>();
        v->priority = priority;
        return v;
    }
    CameraBrain* MakeBrain() {
        GameObject* g = GameObject::Create("Scene Camera");
        // The brain drives the Camera on its own object, so both go on one GameObject, and the
        // tests read the result from the brain's transform.
        g->AddComponent<Camera>();
        return g->AddComponent<CameraBrain>();
    }
};

TEST_F(CameraRigTest, TheHighestPriorityEnabledCameraIsLiveAndTiesGoToTheLastEnabled) {
    VirtualCamera* a = MakeCamera("A", {0, 0, 0}, 5);
    VirtualCamera* b = MakeCamera("B", {10, 0, 0}, 3);
    EXPECT_EQ(VirtualCamera::Live(), a);
    b->priority = 6;
    EXPECT_EQ(VirtualCamera::Live(), b);
    b->SetEnabled(false);
    EXPECT_EQ(VirtualCamera::Live(), a);
    VirtualCamera* c = MakeCamera("C", {0, 0, 0}, 5);
    // A and C both have priority 5 and B is off, so the tie goes to C, which was enabled last.
    EXPECT_EQ(VirtualCamera::Live(), c);
    // Switching off the whole object takes a camera out of the running just as disabling the
    // component does.
    c->gameObject()->SetActive(false);
    EXPECT_EQ(VirtualCamera::Live(), a);
    // The top value outranks any counter value.
    b->SetEnabled(true);
    // B was enabled after A, so a tie would go to B. A wins by one step of priority, which shows
    // that priority is compared before the order of enabling.
    b->priority = VirtualCamera::kTopPriority - 1;
    a->priority = VirtualCamera::kTopPriority;
    EXPECT_EQ(VirtualCamera::Live(), a);
}

TEST_F(CameraRigTest, TheBrainCutsOrEasesToTheNewLiveCamera) {
    struct Case {
        CameraBlendStyle style;
        float time;
        // The blend runs from x = 0 to x = 10, so x is ten times the eased fraction. Both curves
        // are at one half at half time, hence 5, while a cut or a blend of zero length is at 10
        // already.
        float xAfterHalf;  // at half the blend time
    };
    const Case cases[] = {
        {CameraBlendStyle::Cut, 1, 10},
        {CameraBlendStyle::EaseInOut, 0, 10},
        {CameraBlendStyle::EaseInOut, 1, 5},
        {CameraBlendStyle::Linear, 1, 5},
    };
    for (const Case& c : cases) {
        // A fresh engine for each case, or the cameras of the case before would still compete for
        // priority.
        Engine::Shutdown();
        Engine::Init();
        NewScene();
        CameraBrain* brain = MakeBrain();
        brain->defaultBlend = {c.style, c.time};
        VirtualCamera* a = MakeCamera("A", {0, 0, 0}, 1);
        // Makes A the live camera before B exists. Without this step there would be no earlier
        // view for the blend to B to start from.
        brain->ManualUpdate(0.1f);
        EXPECT_EQ(brain->ActiveVirtualCamera(), a);
        EXPECT_NEAR(brain->transform()->position().x, 0, 1e-4f);
        VirtualCamera* b = MakeCamera("B", {10, 0, 0}, 2);
        // Five steps of 0.1 s are half of the one-second blend.
        for (int i = 0; i < 5; ++i) brain->ManualUpdate(0.1f);
        EXPECT_EQ(brain->ActiveVirtualCamera(), b);
        EXPECT_NEAR(brain->transform()->position().x, c.xAfterHalf, 1e-3f) << static_cast<int>(c.style);
        // Eleven steps in all, 1.1 s: one more than needed, so rounding in the summed time cannot
        // leave the blend just short of its end.
        for (int i = 0; i < 6; ++i) brain->ManualUpdate(0.1f);
        EXPECT_FALSE(brain->IsBlending());
        EXPECT_NEAR(brain->transform()->position().x, 10, 1e-4f);
    }
}

TEST_F(CameraRigTest, EaseInOutStartsAndEndsSlowly) {
    CameraBrain* brain = MakeBrain();
    brain->defaultBlend = {CameraBlendStyle::EaseInOut, 1};
    MakeCamera("A", {0, 0, 0}, 1);
    brain->ManualUpdate(0.1f);
    MakeCamera("B", {10, 0, 0}, 2);
    brain->ManualUpdate(0.1f);
    EXPECT_LT(brain->transform()->position().x, 1.0f);  // linear would be at 1
    // Nine steps in all. A linear blend would now be at about 9, so being past it shows the slow
    // end.
    for (int i = 0; i < 8; ++i) brain->ManualUpdate(0.1f);
    EXPECT_GT(brain->transform()->position().x, 9.0f);
}

TEST_F(CameraRigTest, ABrainThatIgnoresTheTimeScaleBlendsThroughSlowMotion) {
    for (bool ignore : {false, true}) {
        Engine::Shutdown();
        Engine::Init();
        NewScene();
        CameraBrain* brain = MakeBrain();
        brain->ignoreTimeScale = ignore;
        brain->defaultBlend = {CameraBlendStyle::Linear, 1};
        MakeCamera("A", {0, 0, 0}, 1);
        // Lets A go live at normal speed, before the slow motion starts.
        Engine::RunFrame();
        MakeCamera("B", {10, 0, 0}, 2);
        Time::SetTimeScale(0.1f);
        // At a scale of 0.1, half a second of real time is 0.05 s of game time. Over a one-second
        // blend of 10 units that gives x = 5 for real time and x = 0.5 for scaled time. The
        // tolerances allow for a frame or two of difference at the start.
        Engine::RunFrames(30);  // half a second of real time
        const float x = brain->transform()->position().x;
        if (ignore)
            EXPECT_NEAR(x, 5, 0.4f);
        else
            EXPECT_NEAR(x, 0.5f, 0.1f);
        // The scale is global state, so it is put back by hand and not left for later tests.
        Time::SetTimeScale(1);
    }
}

TEST_F(CameraRigTest, ADisabledBrainLeavesTheCameraAlone) {
    CameraBrain* brain = MakeBrain();
    MakeCamera("A", {3, 0, 0}, 1);
    brain->SetEnabled(false);
    Engine::RunFrames(3);
    // A is live at x = 3 throughout, yet the real camera stays where it was created.
    EXPECT_NEAR(brain->transform()->position().x, 0, 1e-5f);
    brain->SetEnabled(true);
    Engine::RunFrame();
    // Only some movement is asked for, so the test does not depend on which blend is the default.
    EXPECT_GT(brain->transform()->position().x, 0.0f);
}

TEST_F(CameraRigTest, TheBrainTakesTheLensFieldOfViewAndRoll) {
    CameraBrain* brain = MakeBrain();
    brain->defaultBlend.style = CameraBlendStyle::Cut;
    VirtualCamera* a = MakeCamera("A", {0, 0, 0}, 1);
    a->lens.fieldOfView = 33;
    a->lens.dutch = 10;
    brain->ManualUpdate(0.02f);
    EXPECT_FLOAT_EQ(brain->GetComponent<Camera>()->fieldOfView, 33);
    // The lens's `dutch` angle ends up as the roll around z of the real camera.
    EXPECT_NEAR(brain->transform()->eulerAngles().z, 10, 1e-3f);
}

TEST_F(CameraRigTest, AFollowOffsetBodyStandsBehindTheTargetByItsHeadingOnly) {
    GameObject* car = GameObject::Create("Car");
    car->transform()->SetPosition({5, 0, 5});
    car->transform()->SetEulerAngles({20, 90, 0});  // pitched, facing +x
    VirtualCamera* v = MakeCamera("Chase", {0, 0, 0}, 1);
    auto* body = v->gameObject()->AddComponent<FollowOffsetBody>();
    body->followOffset = {0, 2, -6};
    v->follow = car->transform();
    // Works out the pose directly, without a brain. The result is read from `state()`.
    v->UpdateCameraState(0.02f);
    const Vector3 p = v->state().position;
    // Heading 90 turns the offset (0, 2, -6) into (-6, 2, 0), and adding the car's (5, 0, 5) gives
    // (-1, 2, 5). If the car's pitch of 20 counted too, the height would not be 2.
    EXPECT_NEAR(p.x, -1, 1e-4f);
    EXPECT_NEAR(p.y, 2, 1e-4f);
    EXPECT_NEAR(p.z, 5, 1e-4f);
}

TEST_F(CameraRigTest, TheComposerPutsTheTargetAtItsScreenX) {
    GameObject* target = GameObject::Create("Target");
    target->transform()->SetPosition({0, 0, 10});
    // An ordinary Camera serves as the measuring device: it takes the computed rotation and
    // projects the target back into the viewport. Its field of view and aspect must match those of
    // the aim, or the projected x would differ from `screenX`.
    GameObject* cg = GameObject::Create("Render");
    auto* cam = cg->AddComponent<Camera>();
    cam->fieldOfView = 40;
    for (float sx : {0.15f, 0.5f, 0.85f}) {
        // Cameras from earlier rounds stay in the scene, but each is updated directly, so their
        // equal priority does not matter.
        VirtualCamera* v = MakeCamera("Aim", {0, 0, 0}, 1);
        v->lens.fieldOfView = 40;
        auto* aim = v->gameObject()->AddComponent<CameraComposer>();
        aim->screenX = sx;
        aim->aspect = cam->aspect();
        v->lookAt = target->transform();
        v->UpdateCameraState(0.02f);
        // Copying the rotation is enough, as both cameras stand at the origin.
        cg->transform()->SetRotation(v->state().rotation);
        EXPECT_NEAR(cam->WorldToViewportPoint(target->transform()->position()).x, sx, 0.01f) << sx;
        EXPECT_NEAR(cam->WorldToViewportPoint(target->transform()->position()).y, 0.5f, 0.01f) << sx;
    }
}

TEST_F(CameraRigTest, TheFollowZoomKeepsTheFieldOfViewWithinItsBounds) {
    struct Case {
        float distance, expected;
    };
    // Width 2: 2 atan(1 / d).
    const Case cases[] = {{1, 45}, {2, 2 * std::atan(0.5f) * math::kRad2Deg}, {100, 40}};
    GameObject* target = GameObject::Create("Target");
    VirtualCamera* v = MakeCamera("Zoom", {0, 0, 0}, 1);
    auto* zoom = v->gameObject()->AddComponent<FollowZoom>();
    zoom->width = 2;
    zoom->minFOV = 40;
    zoom->maxFOV = 60;
    v->follow = target->transform();
    for (const Case& c : cases) {
        // With the upper bound at 45, distances 1 and 2 are both capped: their unbounded angles
        // are 90 and about 53.1 degrees. At distance 100 the angle is about 1.1 degrees and is
        // raised to 40.
        zoom->maxFOV = 45;
        target->transform()->SetPosition({0, 0, c.distance});
        v->UpdateCameraState(0.02f);
        EXPECT_NEAR(v->state().fieldOfView, std::clamp(c.expected, 40.0f, 45.0f), 1e-3f) << c.distance;
    }
    // A disabled part drops out of the pose, so the field of view of the lens shows through again.
    zoom->SetEnabled(false);
    v->UpdateCameraState(0.02f);
    EXPECT_FLOAT_EQ(v->state().fieldOfView, v->lens.fieldOfView);
}

TEST_F(CameraRigTest, NoiseIsTheSameForOneSeedAndScalesWithItsGains) {
    auto run = [&](int seed, float amplitude, float frequency) {
        // Each run starts from a new engine and camera, so two runs can differ only through the
        // three arguments.
        Engine::Shutdown();
        Engine::Init();
        NewScene();
        VirtualCamera* v = MakeCamera("Shaky", {0, 0, 0}, 1);
        auto* noise = v->gameObject()->AddComponent<CameraNoise>();
        noise->seed = seed;
        noise->amplitudeGain = amplitude;
        noise->frequencyGain = frequency;
        std::vector<float> xs;
        for (int i = 0; i < 30; ++i) {
            v->UpdateCameraState(1.0f / 60);
            xs.push_back(v->state().position.x);
        }
        return xs;
    };
    // Compared exactly, without tolerance: one seed must give the very same numbers each time.
    EXPECT_EQ(run(7, 1, 1), run(7, 1, 1));
    EXPECT_NE(run(7, 1, 1), run(8, 1, 1));
    // With no amplitude the offset is exactly zero, however high the frequency.
    for (float x : run(7, 0, 5)) EXPECT_EQ(x, 0);
    // Double the amplitude, double the offsets; a higher frequency moves further in the same time.
    const auto one = run(7, 1, 1), two = run(7, 2, 1), fast = run(7, 1, 20);
    for (size_t i = 0; i < one.size(); ++i) EXPECT_NEAR(two[i], 2 * one[i], 1e-5f);
    // Sums the size of each step, because noise wanders back and forth and its end position says
    // little about its speed. The frequency is 20 times higher, but only five times the travel is
    // asked for, since a coarsely sampled wave loses part of its path.
    float travelSlow = 0, travelFast = 0;
    for (size_t i = 1; i < one.size(); ++i) {
        travelSlow += std::abs(one[i] - one[i - 1]);
        travelFast += std::abs(fast[i] - fast[i - 1]);
    }
    EXPECT_GT(travelFast, 5 * travelSlow);
    // Noise leaves the camera's own object where its body put it.
    Engine::Shutdown();
    Engine::Init();
    NewScene();
    VirtualCamera* v = MakeCamera("Shaky", {0, 0, 0}, 1);
    v->gameObject()->AddComponent<CameraNoise>()->amplitudeGain = 3;
    for (int i = 0; i < 10; ++i) v->UpdateCameraState(0.1f);
    // The shake goes into `state()` only. If it were written to the transform, each update would
    // start from the last offset and the camera would drift away.
    EXPECT_EQ(v->transform()->position(), Vector3(0));
}

TEST_F(CameraRigTest, ATrackedDollyRidesItsPath) {
    GameObject* pg = GameObject::Create("Path");
    auto* path = pg->AddComponent<BezierSpline>();
    // Two points with zero handles make a straight line from x = 0 to x = 10, so position 0.5 lies
    // at x = 5.
    path->points = {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {{10, 0, 0}, {0, 0, 0}, {0, 0, 0}}};
    VirtualCamera* v = MakeCamera("Dolly", {0, 0, 0}, 1);
    auto* dolly = v->gameObject()->AddComponent<TrackedDollyBody>();
    dolly->path = path;
    dolly->pathPosition = 0.5f;
    v->UpdateCameraState(0.02f);
    EXPECT_NEAR(v->state().position.x, 5, 1e-4f);
}

}  // namespace
