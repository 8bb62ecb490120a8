// The garage's orbit camera on scripted fingers and mouse: a near-horizontal drag locks the tilt and the
// turn rises at its rate, reversing stops at once, a pinch zooms within the limits, the tilt stays between
// level and its highest angle, crossing the car's side flips the facing, glides, and the visuals switch.
#include "meta/displays/garage/Garage_CameraController.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Camera.h"
#include "meta/displays/garage/Garage_CameraPivot.h"
#include "meta/displays/garage/Garage_Manager.h"
#include "tests/support/TestSupport.h"

using namespace engine;

namespace {

// The expected rates below are worked out for 60 frames a second; the first drag test checks that
// the engine really steps by this.
constexpr float kFrame = 1 / 60.0f;

// Builds the smallest rig the controller can drive and feeds it scripted input. The three readers
// follow the hierarchy: the controller's own object carries the yaw, its child pivot the pitch,
// and the camera below that the distance along its local z. Angles read back between 0 and 360, so
// an upward tilt of 70 degrees reads as 290.
class GarageCameraTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::SetActiveScene(SceneManager::CreateScene("Garage"));
        Time::SetFixedDeltaTime(0.02f);
        auto owned = std::make_unique<ScriptedInputSource>();
        // Input takes ownership of the source; this plain pointer is kept for scripting and is
        // valid until TearDown replaces the source.
        script = owned.get();
        Input::SetSource(std::move(owned));
        GameObject* rig = GameObject::Create("Camera Controller");
        GameObject* pivot = GameObject::Create("Pivot", rig->transform());
        GameObject* cam = GameObject::Create("Garage Camera", pivot->transform());
        cam->AddComponent<Camera>();
        controller = rig->AddComponent<Garage_CameraController>();
        controller->pivot = pivot->transform();
        controller->camT = cam->transform();
        // The first frame runs once the pivot and camera are assigned, so each test starts from a
        // controller that has already placed its camera.
        Engine::RunFrame();
    }
    void TearDown() override {
        Input::SetSource(nullptr);
        EngineTest::TearDown();
    }
    float Yaw() const { return controller->transform()->localEulerAngles().y; }
    float Pitch() const { return controller->pivot->localEulerAngles().x; }
    float Distance() const { return controller->camT->localPosition().z; }
    // One frame with one finger moved by `by` since the last one.
    void Drag(Vector2 by) {
        // The script takes absolute positions, so the finger's place is summed up here and the
        // controller sees `by` as the movement. A test first puts the finger down for one frame,
        // which gives the drag a starting point.
        finger += by;
        script->SetFinger(0, finger);
        Engine::RunFrame();
    }
    ScriptedInputSource* script = nullptr;
    Garage_CameraController* controller = nullptr;
    Vector2 finger{400, 300};
};

TEST_F(GarageCameraTest, TheCameraStartsAtTheFarLimit) {
    EXPECT_FLOAT_EQ(Distance(), 4.5f);
    EXPECT_FLOAT_EQ(controller->Return_ZoomValue(), 1);
}

// Each frame adds 7/60, about 0.117, to the input, whatever the drag's length in pixels. Ten
// frames from rest give about 1.167. The eleventh raises it to 1.283 before turning, so the yaw
// moves by 1.283 / 60 * 2, about 0.043 degrees.
TEST_F(GarageCameraTest, ANearlyHorizontalDragTurnsOnlyAndTheTurnRisesAtItsRate) {
    ASSERT_NEAR(Time::deltaTime(), kFrame, 1e-4);
    script->SetFinger(0, finger);
    Engine::RunFrame();
    const float pitch = Pitch();
    for (int i = 0; i < 10; ++i) {
        const float before = controller->currentInputX;
        Drag({30, 3});
        EXPECT_NEAR(controller->currentInputX, before + 7 * kFrame, 1e-4) << "frame " << i;
        EXPECT_EQ(controller->currentInputY, 0) << "the small rise is locked away";
    }
    EXPECT_NEAR(Pitch(), pitch, 1e-4);
    // Far out the turn is 2 degrees per second for each unit of input.
    const float yaw = Yaw(), input = controller->currentInputX;
    Drag({30, 3});
    EXPECT_NEAR(Yaw() - yaw, (input + 7 * kFrame) * kFrame * 2.0f, 1e-3);
}

TEST_F(GarageCameraTest, ReversingTheDragStopsAtOnceAndLettingGoDecaysSlowly) {
    script->SetFinger(0, finger);
    Engine::RunFrame();
    // Twenty steps of 7/60 bring the input to about 2.33, enough to tell a reset from a mere
    // slowdown: without the reset, the reversed frame would leave about 2.22 instead of -0.117.
    for (int i = 0; i < 20; ++i) Drag({30, 0});
    ASSERT_GT(controller->currentInputX, 2);
    Drag({-30, 0});
    EXPECT_NEAR(controller->currentInputX, -7 * kFrame, 1e-4) << "zeroed, then one step the other way";
    for (int i = 0; i < 20; ++i) Drag({30, 0});
    const float held = controller->currentInputX;
    script->LiftFinger(0);
    Engine::RunFrame();  // the finger's last frame
    Engine::RunFrame();
    // Both frames since the lift count as decay, 1/60 each, so about 2.333 falls to 2.300.
    EXPECT_NEAR(controller->currentInputX, held - 2 * 1 * kFrame, 1e-3) << "falling at 1 a second";
}

// A hundred pixels of spread are worth 0.75 of distance, and the cases build on each other. The
// third would reach 2.25 and is held at 2.7; the fourth then goes to 3.45, not 3.0, so the excess
// is not remembered. The last would reach 4.95 and is held at 4.5.
TEST_F(GarageCameraTest, APinchOfAHundredPixelsComesThreeQuartersCloserWithinTheLimits) {
    struct Case {
        float spread, distance;
    } cases[] = {{100, 3.75f}, {100, 3.0f}, {100, 2.7f}, {-100, 3.45f}, {-200, 4.5f}};
    // Both fingers rest for one frame to set the starting gap of 200. Later each moves by half the
    // spread, which keeps their midpoint at 400.
    Vector2 a{300, 300}, b{500, 300};
    script->SetFinger(0, a);
    script->SetFinger(1, b);
    Engine::RunFrame();
    for (const auto& c : cases) {
        a.x -= c.spread / 2;
        b.x += c.spread / 2;
        script->SetFinger(0, a);
        script->SetFinger(1, b);
        Engine::RunFrame();
        EXPECT_NEAR(Distance(), c.distance, 1e-3) << "spread " << c.spread;
    }
    EXPECT_NEAR(controller->Return_ZoomValue(), 1, 1e-3);
}

TEST_F(GarageCameraTest, TheTiltStaysBetweenLevelAndItsHighestAngle) {
    script->SetFinger(0, finger);
    Engine::RunFrame();
    // Dragging down tilts the camera up over the car, up to 70 degrees.
    for (int i = 0; i < 600; ++i) Drag({0, -200});
    // Ten seconds of dragging are far more than the tilt needs, so this reads the limit itself:
    // 360 - 70 = 290.
    EXPECT_NEAR(Pitch(), 290, 0.01) << "held at 70 degrees above";
    script->LiftFinger(0);
    Engine::RunFrame();
    // The input left from the upward drag would otherwise decay slowly and carry over into the
    // downward half.
    controller->currentInputY = 0;
    script->SetFinger(0, finger);
    Engine::RunFrame();
    for (int i = 0; i < 600; ++i) Drag({0, 200});
    EXPECT_NEAR(Pitch(), 0, 1e-3) << "never below the horizontal";
}

TEST_F(GarageCameraTest, CrossingTheSideOfTheCarFlipsTheFacingOncePerCrossing) {
    int flips = 0;
    Delegate<void()> count([&] { ++flips; });
    // The event is static and the callback refers to the local `flips`, so the same delegate is
    // removed before the test ends.
    Garage_CameraController::OnInvertFacing.Add(count);
    controller->transform()->SetLocalEulerAngles({0, -10, 0});
    Engine::RunFrame();
    EXPECT_EQ(flips, 0);
    controller->transform()->SetLocalEulerAngles({0, 10, 0});
    Engine::RunFrame();
    // A second frame on the same side must add no flip: the event belongs to the crossing, not to
    // the side.
    Engine::RunFrame();
    EXPECT_EQ(flips, 1);
    EXPECT_FALSE(controller->lookingFrontCar);
    controller->transform()->SetLocalEulerAngles({0, -10, 0});
    Engine::RunFrame();
    EXPECT_EQ(flips, 2);
    Garage_CameraController::OnInvertFacing.Remove(count);
}

// The spot's height of 1.2 differs from Y_POS to tell the two kinds of glide apart: the free one
// ends at the controller's own height and leaves it enabled, the fixed one takes the spot's height
// and disables it. Both end at the spot's zoom of 0.5.
TEST_F(GarageCameraTest, AGlideEndsAtItsHeightAndAFixedOneSwitchesTheControllerOff) {
    GameObject* spot = GameObject::Create("Spot");
    spot->transform()->SetLocalPosition({1, 1.2f, 2});
    spot->transform()->SetLocalEulerAngles({15, 40, 0});
    auto* pivot = spot->AddComponent<Garage_CameraPivot>();
    pivot->targetZoomValue = 0.5f;
    struct Case {
        bool fixed;
        float height;
        bool enabled;
    } cases[] = {{false, Garage_CameraController::Y_POS, true}, {true, 1.2f, false}};
    for (const auto& c : cases) {
        // A fixed glide leaves the controller disabled, so each case switches it on again and does
        // not depend on the order of the rows.
        controller->SetEnabled(true);
        controller->ChangePivotPosition(pivot, 1.5f, true, c.fixed);
        // The cap of 100 frames, about 1.67 seconds, makes a glide that never ends fail the next
        // check instead of hanging the test.
        for (int i = 0; i < 100 && controller->automaticMovement_Active; ++i) Engine::RunFrame();
        EXPECT_FALSE(controller->automaticMovement_Active);
        EXPECT_NEAR(controller->transform()->localPosition().y, c.height, 1e-4);
        EXPECT_NEAR(controller->Return_ZoomValue(), 0.5f, 1e-4);
        EXPECT_EQ(controller->enabled(), c.enabled);
    }
}

TEST_F(GarageCameraTest, TheMouseTurnsWhileHeldAndItsWheelZooms) {
    script->SetMouse({100, 100});
    Engine::RunFrame();
    script->SetMouseButton(0, true);
    script->SetMouse({150, 100});
    script->Scroll({0, 1});
    Engine::RunFrame();
    controller->MouseInput();
    // The mouse moved 50 pixels in this frame, and a tenth of that becomes the target input. One
    // wheel step brings the camera 0.1 * 6 / 60 = 0.01 closer, to 4.49.
    EXPECT_FLOAT_EQ(controller->targetInputX, 5);
    EXPECT_NEAR(Distance(), 4.5f - 0.1f * 6 * kFrame, 1e-4);
    controller->blockOnUIDetector = true;
    // Cleared by hand because the same 50 pixels are still the current movement; an ignored block
    // would set 5 again.
    controller->targetInputX = 0;
    controller->MouseInput();
    EXPECT_EQ(controller->targetInputX, 0) << "blocked by the interface";
}

// Mouse and finger move by different amounts, 30 and 4 a frame, so the target shows which of them
// was followed. The last row moves both with the button down and expects 4: the finger wins.
TEST_F(GarageCameraTest, WithoutFingersTheMouseHeldDownDragsAsOneFingerWould) {
    struct Case {
        const char* what;
        bool button, finger;
        float targetX;
    } cases[] = {{"the mouse passing over", false, false, 0},
                 {"the mouse dragged with its button held", true, false, 30},
                 {"a finger still on the screen", true, true, 4}};
    for (const auto& c : cases) {
        Vector2 mouse{400, 300};
        script->SetMouse(mouse);
        script->SetMouseButton(0, c.button);
        if (c.finger) script->SetFinger(0, finger);
        Engine::RunFrame();
        EXPECT_EQ(controller->targetInputX, 0) << c.what << ": the first frame held moves nothing";
        const float yaw = Yaw();
        for (int i = 0; i < 10; ++i) {
            mouse += Vector2(30, 3);
            script->SetMouse(mouse);
            if (c.finger) script->SetFinger(0, finger += Vector2(4, 0));
            Engine::RunFrame();
            EXPECT_FLOAT_EQ(controller->targetInputX, c.targetX) << c.what;
            EXPECT_EQ(controller->targetInputY, 0) << c.what << ": the small rise is locked away";
        }
        // The yaw must change in just those cases that have a target, so a mouse passing over
        // leaves the camera still.
        EXPECT_EQ(Yaw() != yaw, c.targetX != 0) << c.what;
        script->SetMouseButton(0, false);
        script->LiftFinger(0);
        for (int i = 0; i < 3; ++i) Engine::RunFrame();
        EXPECT_EQ(controller->targetInputX, 0) << c.what << ": let go";
        // Three frames of decay take only a little off the input. Without this reset, the
        // remaining turn could satisfy the yaw check of the next case by itself.
        controller->currentInputX = 0;
    }
}

}  // namespace
