// The crash tutorial's scene on the built car bundles: only the first tutorial phase switches it on, the
// ground scrolls and the right-hand wheels spin on real time even with the game stopped, switching it off
// gives both cars back, and a second first phase shows them again.
#include "meta/displays/crash_tutorial/CrashAnim.h"

#include <gtest/gtest.h>

#include <cmath>

#include "car/visuals_model/CarVisualsModel_Controller.h"
#include "car/visuals_model/VisualCarModel_Wheel.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Volume.h"
#include "meta/displays/car_display/CarDisplay_Manager.h"
#include "tests/meta/displays/DisplayFixture.h"

using namespace engine;

namespace {

// Builds the crash scene by hand with two car slots, a camera, a volume and a ground material, and
// waits until both cars stand. The tests call the static phase handlers, which reach the scene
// through CrashAnim's instance, and watch the animator, camera and volume go on and off together.
// Movement is read from the ground's texture offset and the wheels' rotations before and after a
// known number of frames.
class CrashTutorialTest : public displays_test::DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        ground = std::make_unique<Material>(Shader::Find(shaders::kUnlit));
        GameObject* root = GameObject::Create("Crash Tutorial");
        root->SetActive(false);
        crash = root->AddComponent<CrashAnim>();
        crash->animator = root->AddComponent<Animator>();
        crash->cam = GameObject::Create("Camera - Crash Tutorial", root->transform())->AddComponent<Camera>();
        crash->volume = root->AddComponent<Volume>();
        for (auto* slot : {&crash->carDisplayA, &crash->carDisplayB}) {
            GameObject* go = GameObject::Create("Car Display", root->transform());
            auto* d = go->AddComponent<CarDisplay_Manager>();
            d->carContainer = GameObject::Create("Container", go->transform())->transform();
            *slot = d;
        }
        crash->groundMat = ground.get();
        // The name of the texture property. Its "_ST" vector holds the scale in x and y and the
        // offset in z and w, so scrolling shows up in w.
        crash->groundRef = "_MainTex";
        // All three start switched off, so a test that finds them on knows that a phase did it.
        crash->animator->SetEnabled(false);
        crash->cam->SetEnabled(false);
        crash->volume->SetEnabled(false);
        root->SetActive(true);
        ASSERT_TRUE(RunUntil([&] { return A()->Return_Model() && B()->Return_Model() && !A()->Return_Loading(); }));
    }
    void TearDown() override {
        // The time scale is global, and a scale of 0 left by a test would stop the game time of
        // the tests after it.
        Time::SetTimeScale(1);
        DisplayTest::TearDown();
    }
    CarDisplay_Manager* A() const { return crash->carDisplayA.get(); }
    CarDisplay_Manager* B() const { return crash->carDisplayB.get(); }
    bool Running() const { return crash->animator->enabled() && crash->cam->enabled() && crash->volume->enabled(); }
    CrashAnim* crash = nullptr;
    std::unique_ptr<Material> ground;
};

TEST_F(CrashTutorialTest, OnlyTheFirstPhaseSwitchesTheAnimationOn) {
    EXPECT_EQ(A()->Return_CurrentCarName(), "acunanx");
    EXPECT_EQ(B()->Return_CurrentCarName(), "forustang");
    // The phase is a uint8_t, which a stream would print as a character, hence the int in the
    // message.
    for (uint8_t phase : {0, 2, 3}) {
        CrashAnim::OnStartTutorialPhase(phase);
        EXPECT_FALSE(crash->activated) << int(phase);
        EXPECT_FALSE(Running());
    }
    CrashAnim::OnStartTutorialPhase(1);
    EXPECT_TRUE(crash->activated);
    EXPECT_TRUE(Running());
    // The end of another phase must leave the running animation alone.
    CrashAnim::OnEndTutorialPhase(2);
    EXPECT_TRUE(crash->activated);
    CrashAnim::OnEndTutorialPhase(1);
    EXPECT_FALSE(crash->activated);
    EXPECT_FALSE(Running());
}

TEST_F(CrashTutorialTest, TheGroundScrollsAndTheRightWheelsSpinOnRealTimeWithTheGameStopped) {
    Time::SetTimeScale(0);
    CrashAnim::OnStartTutorialPhase(1);
    Transform* frontRight = A()->Return_Model()->frontRightWheel->transform();
    Transform* frontLeft = A()->Return_Model()->frontLeftWheel->transform();
    const Quaternion leftBefore = frontLeft->localRotation();
    const Quaternion before = frontRight->localRotation();
    const Vector4 st = ground->GetVector("_MainTex_ST");
    // At 60 frames a second this is 0.1 s: the ground moves 5 * 0.1 = 0.5 and the wheels turn 500
    // * 0.1 = 50 degrees.
    RunFrames(6);  // a tenth of a second
    const Vector4 now = ground->GetVector("_MainTex_ST");
    EXPECT_NEAR(now.w - st.w, 0.5f, 1e-3) << "5 units a second";
    EXPECT_FLOAT_EQ(now.x, st.x) << "the scale stays";
    // The inverse of the old rotation times the new one leaves just the turn made in between,
    // whatever pose the wheel started in.
    const float turned = glm::degrees(glm::angle(glm::inverse(before) * frontRight->localRotation()));
    EXPECT_NEAR(turned, 50, 0.5f) << "500 degrees a second";
    EXPECT_NEAR(glm::length(glm::eulerAngles(glm::inverse(leftBefore) * frontLeft->localRotation())), 0, 1e-4)
        << "the left wheels stand still";
    RunFrames(30);
    // After 36 frames, 0.6 s, an unwrapped offset would have grown by 3.
    EXPECT_LT(ground->GetVector("_MainTex_ST").w, 1) << "kept within one turn of the texture";
}

TEST_F(CrashTutorialTest, SwitchingTheTutorialOffSendsBothCarsBackAndTheNextPhaseShowsThemAgain) {
    CrashAnim::OnStartTutorialPhase(1);
    // Ten frames move the offset to about 0.83, so the zero found below comes from a reset and not
    // from a ground that never moved.
    RunFrames(10);
    CrashAnim::OnDeactivateTutorial();
    EXPECT_FALSE(Running());
    EXPECT_FALSE(A()->Return_Model() || B()->Return_Model());
    EXPECT_EQ(ground->GetVector("_MainTex_ST").w, 0) << "the shared ground is left as authored";
    CrashAnim::OnStartTutorialPhase(1);
    // The cars are loaded anew, which can take several frames.
    ASSERT_TRUE(RunUntil([&] { return A()->Return_Model() && B()->Return_Model(); }));
}

TEST_F(CrashTutorialTest, HandlersWithoutTheSceneDoNothing) {
    // The object is gone at once, not at the end of the frame, so the instance must read as empty
    // on the next line. From here on crash dangles, and A(), B() and Running() must not be called.
    DestroyImmediate(crash->gameObject());
    EXPECT_FALSE(CrashAnim::instance);
    // Nothing is left to compare; the test passes if the three handlers return without touching
    // the destroyed scene.
    CrashAnim::OnStartTutorialPhase(1);
    CrashAnim::OnEndTutorialPhase(1);
    CrashAnim::OnDeactivateTutorial();
}

}  // namespace
