// Taps counted per finger, the mouse's movement and wheel as named axes, scripted through the input step.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "tests/support/TestSupport.h"

using engine::Input;

namespace {

// Gives each test a scripted source that Input owns and script points to, along with a helper that
// plays whole taps. The pointer holds until TearDown replaces the source.
class PointersTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto owned = std::make_unique<engine::ScriptedInputSource>();
        script = owned.get();
        Input::SetSource(std::move(owned));
    }
    void TearDown() override {
        Input::SetSource(nullptr);
        EngineTest::TearDown();
    }
    // A finger down for one frame at `at`, lifted in the next, then `gapFrames` frames without it.
    int TapAt(engine::Vector2 at, int gapFrames) {
        script->SetFinger(0, at);
        engine::Engine::RunFrame();
        // Read while the finger is down. After the lift, index 0 is still valid for one frame
        // because the ended touch is listed once more.
        const int taps = Input::GetTouch(0).tapCount;
        script->LiftFinger(0);
        engine::Engine::RunFrame();
        EXPECT_EQ(Input::GetTouch(0).tapCount, taps) << "an ending touch keeps its count";
        for (int i = 0; i < gapFrames; ++i) engine::Engine::RunFrame();
        return taps;
    }
    engine::ScriptedInputSource* script = nullptr;
};

TEST_F(PointersTest, QuickTapsNearTheLastOneCountOnAndSlowOrFarOnesStartAgain) {
    // Falls back to a sixtieth of a second when the engine reports no frame time yet, so the
    // division below is never by zero.
    const float frame = engine::Time::unscaledDeltaTime() > 0 ? engine::Time::unscaledDeltaTime() : 1 / 60.0f;
    // The cast rounds down and the extra frames carry the gap past the limit: a limit lasting 18.5
    // frames would give 18 + 3 = 21.
    const int quick = 2, slow = static_cast<int>(Input::kMultiTapTime / frame) + 3;
    // The gap comes after each tap, so the slow one after the third tap is what makes the fourth
    // start at 1. The second and third land about 5 and 6 units from the tap before them and count
    // on; the last lands 200 away and starts again.
    EXPECT_EQ(TapAt({100, 100}, quick), 1);
    EXPECT_EQ(TapAt({105, 100}, quick), 2);
    EXPECT_EQ(TapAt({100, 104}, slow), 3);
    EXPECT_EQ(TapAt({100, 100}, quick), 1) << "too long after the last";
    EXPECT_EQ(TapAt({300, 100}, quick), 1) << "too far from the last";
}

TEST_F(PointersTest, AHeldFingerKeepsItsTapCountWhileItMoves) {
    script->SetFinger(3, {10, 10});
    engine::Engine::RunFrame();
    // The touch is read at index 0 though its finger id is 3: touches are indexed by place in the
    // list, not by finger.
    script->SetFinger(3, {40, 10});
    engine::Engine::RunFrame();
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).tapCount, 1);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, engine::Vector2(30, 0));
}

TEST_F(PointersTest, MouseAxesFollowThePointerAndTheWheel) {
    script->SetMouse({100, 100});
    engine::Engine::RunFrame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0) << "the first read is no movement";
    script->SetMouse({130, 80});
    script->Scroll({0, 2});
    engine::Engine::RunFrame();
    // The axes are a tenth of the raw change: 130 - 100 = 30 gives 3, 80 - 100 = -20 gives -2, and
    // a wheel turn of 2 gives 0.2, while mouseScrollDelta keeps the 2.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -2);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.2f);
    EXPECT_EQ(Input::mouseScrollDelta(), engine::Vector2(0, 2));
    engine::Engine::RunFrame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0) << "a still pointer";
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0) << "the wheel's turn lasts one frame";
}

TEST_F(PointersTest, AnUnknownAxisReadsZeroAndIsLoggedOnce) {
    // In place before the first read, which is the one that logs.
    testing_support::LogCapture log;
    EXPECT_EQ(Input::GetAxis("Joystick 9"), 0);
    EXPECT_EQ(Input::GetAxis("Joystick 9"), 0);
    EXPECT_EQ(log.Count("Input axis Joystick 9 is not set up"), 1);
}

}  // namespace
