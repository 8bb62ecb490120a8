// Input read through the engine's input step from a scripted source: held keys with their press and
// release frames, mouse buttons, touch phases and the accelerometer; and nothing read headless from SDL.
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/input/SdlInputSource.h"
#include "tests/support/TestSupport.h"

class InputTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto owned = std::make_unique<engine::ScriptedInputSource>();
        script = owned.get();
        engine::Input::SetSource(std::move(owned));
    }
    void TearDown() override {
        engine::Input::SetSource(nullptr);
        EngineTest::TearDown();
    }
    engine::ScriptedInputSource* script = nullptr;
};

TEST_F(InputTest, KeysAreHeldPressedAndReleasedOnTheirFrames) {
    using engine::Input;
    using engine::KeyCode;
    script->SetKey(KeyCode::A, true);
    EXPECT_FALSE(Input::GetKey(KeyCode::A)) << "read at the next input step";
    engine::Engine::RunFrame();
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    EXPECT_FALSE(Input::GetKey(KeyCode::D));
    engine::Engine::RunFrame();
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
    script->SetKey(KeyCode::A, false);
    engine::Engine::RunFrame();
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
    engine::Engine::RunFrame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::A));
    EXPECT_FALSE(Input::GetKey(KeyCode::Count)) << "out of range reads as not held";
}

TEST_F(InputTest, MouseButtonsAndPosition) {
    using engine::Input;
    script->SetMouse({120, 40});
    script->SetMouseButton(0, true);
    script->SetMouseButton(7, true);
    engine::Engine::RunFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::GetMouseButton(7));
    EXPECT_EQ(Input::mousePosition(), engine::Vector2(120, 40));
    script->SetMouseButton(0, false);
    engine::Engine::RunFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, TouchesBeginMoveStayAndEnd) {
    using engine::Input;
    using engine::TouchPhase;
    struct Step {
        bool down;
        engine::Vector2 at;
        TouchPhase phase;
        engine::Vector2 delta;
    };
    const Step steps[] = {
        {true, {10, 10}, TouchPhase::Began, {0, 0}},
        {true, {15, 12}, TouchPhase::Moved, {5, 2}},
        {true, {15, 12}, TouchPhase::Stationary, {0, 0}},
        {false, {15, 12}, TouchPhase::Ended, {0, 0}},
    };
    for (const auto& s : steps) {
        if (s.down)
            script->SetFinger(3, s.at);
        else
            script->LiftFinger(3);
        engine::Engine::RunFrame();
        ASSERT_EQ(Input::touchCount(), 1);
        const engine::Touch t = Input::GetTouch(0);
        EXPECT_EQ(t.fingerId, 3);
        EXPECT_EQ(t.phase, s.phase);
        EXPECT_EQ(t.position, s.at);
        EXPECT_EQ(t.deltaPosition, s.delta);
    }
    engine::Engine::RunFrame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0);
}

TEST_F(InputTest, AccelerometerOnlyWhereTheDeviceHasOne) {
    using engine::Input;
    engine::Engine::RunFrame();
    EXPECT_FALSE(Input::supportsAccelerometer());
    script->SetAccelerometer(true);
    script->SetAcceleration({-0.3f, -0.9f, 0.1f});
    engine::Engine::RunFrame();
    EXPECT_TRUE(Input::supportsAccelerometer());
    EXPECT_FLOAT_EQ(Input::acceleration().x, -0.3f);
}

TEST_F(InputTest, SdlSourceReadsNothingWithoutAWindow) {
    engine::Input::SetSource(std::make_unique<engine::SdlInputSource>());
    engine::Engine::RunFrame();
    EXPECT_FALSE(engine::Input::anyKey());
    EXPECT_EQ(engine::Input::touchCount(), 0);
    EXPECT_FALSE(engine::Input::supportsAccelerometer());
    EXPECT_GT(engine::SdlInputSource::ScanCode(engine::KeyCode::D), 0);
}
