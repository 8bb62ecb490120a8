// Input read through the engine's input step from a scripted source: held keys with their press and
// release frames, mouse buttons, touch phases and the accelerometer; nothing read headless from SDL; and
// keys, clicks and typing taken from the window's events.
#include "engine/input/Input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/input/SdlInputSource.h"
#include "tests/support/TestSupport.h"

// Runs each test on a scripted source instead of real devices. Input owns the source; the fixture
// only borrows it through script, so a test feeds script, runs a frame and then reads Input. Once
// SetSource is called again, script must not be used.
class InputTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto owned = std::make_unique<engine::ScriptedInputSource>();
        // Taken before the move below, which leaves owned empty.
        script = owned.get();
        engine::Input::SetSource(std::move(owned));
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the source is taken out while the engine fixture is still up.
        engine::Input::SetSource(nullptr);
        EngineTest::TearDown();
    }
    engine::ScriptedInputSource* script = nullptr;
};

TEST_F(InputTest, KeysAreHeldPressedAndReleasedOnTheirFrames) {
    using engine::Input;
    using engine::KeyCode;
    // Changing the script changes nothing in Input by itself. The running frame reads it, so the
    // key is still up on the next line and down after RunFrame.
    script->SetKey(KeyCode::A, true);
    EXPECT_FALSE(Input::GetKey(KeyCode::A)) << "read at the next input step";
    engine::Engine::RunFrame();
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    EXPECT_FALSE(Input::GetKey(KeyCode::D));
    // Nothing changes in the script for this frame: the key stays held, but its press belonged to
    // the frame before.
    engine::Engine::RunFrame();
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
    script->SetKey(KeyCode::A, false);
    engine::Engine::RunFrame();
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
    // Like the press, the release is reported for one frame only.
    engine::Engine::RunFrame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::A));
    EXPECT_FALSE(Input::GetKey(KeyCode::Count)) << "out of range reads as not held";
}

TEST_F(InputTest, MouseButtonsAndPosition) {
    using engine::Input;
    script->SetMouse({120, 40});
    script->SetMouseButton(0, true);
    // Button 7 is held in the script as well, and Input must still report it as not held.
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

// Each row is one frame for finger 3. The delta is the move since the frame before: from (10, 10)
// to (15, 12) gives (5, 2), and staying at (15, 12) gives (0, 0) and Stationary.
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
        // This holds for the last row too: in the frame after the lift the touch is still listed,
        // as Ended, at its last position. Only the frame after that drops it.
        ASSERT_EQ(Input::touchCount(), 1);
        const engine::Touch t = Input::GetTouch(0);
        EXPECT_EQ(t.fingerId, 3);
        EXPECT_EQ(t.phase, s.phase);
        EXPECT_EQ(t.position, s.at);
        EXPECT_EQ(t.deltaPosition, s.delta);
    }
    engine::Engine::RunFrame();
    EXPECT_EQ(Input::touchCount(), 0);
    // An index past the touches gives a touch with finger id 0, not the id 3 that was just in use.
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0);
}

TEST_F(InputTest, AccelerometerOnlyWhereTheDeviceHasOne) {
    using engine::Input;
    // This frame runs before the script is given an accelerometer, so it checks that a source has
    // none until told otherwise.
    engine::Engine::RunFrame();
    EXPECT_FALSE(Input::supportsAccelerometer());
    script->SetAccelerometer(true);
    script->SetAcceleration({-0.3f, -0.9f, 0.1f});
    engine::Engine::RunFrame();
    EXPECT_TRUE(Input::supportsAccelerometer());
    EXPECT_FLOAT_EQ(Input::acceleration().x, -0.3f);
}

TEST_F(InputTest, SdlSourceReadsNothingWithoutAWindow) {
    // Replaces the scripted source that SetUp installed, so script is not touched in this test.
    engine::Input::SetSource(std::make_unique<engine::SdlInputSource>());
    engine::Engine::RunFrame();
    EXPECT_FALSE(engine::Input::anyKey());
    EXPECT_EQ(engine::Input::touchCount(), 0);
    EXPECT_FALSE(engine::Input::supportsAccelerometer());
    // The key table needs no window. 0 is SDL's unknown scancode, so a result above it means D is
    // mapped to a real key.
    EXPECT_GT(engine::SdlInputSource::ScanCode(engine::KeyCode::D), 0);
}

// The window's own source, on SDL's off-screen video driver, fed through SDL's event queue as the window
// system feeds it: what happens between two frames must reach the next one.
class SdlInputTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Must be set before the video subsystem starts, since SDL picks its driver then. The last
        // argument overwrites a value already in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        engine::Input::SetSource(std::make_unique<engine::SdlInputSource>());
        // One frame is run on the new source, so a test's events always arrive at a source that
        // has been read before.
        engine::Engine::RunFrame();
    }
    void TearDown() override {
        // The order matters: text input is switched off while the source is still installed, and
        // the source goes before the SDL video subsystem it reads from.
        engine::Input::SetTextInput(false);
        engine::Input::SetSource(nullptr);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        EngineTest::TearDown();
    }
    // SDL_PushEvent returns 1 when the event is queued and 0 when a filter drops it. It copies the
    // event, so callers may pass a temporary or reuse theirs. A failed ASSERT here leaves only
    // Push, so the test goes on, marked as failed.
    static void Push(const SDL_Event& e) { ASSERT_EQ(SDL_PushEvent(const_cast<SDL_Event*>(&e)), 1); }
    // Only the scancode is filled in and keysym.sym stays 0, so these tests rely on the source
    // going by scancode.
    static SDL_Event Key(SDL_Scancode code, bool down, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.repeat = repeat;
        e.key.keysym.scancode = code;
        return e;
    }
};

TEST_F(SdlInputTest, KeyEventsBetweenTwoFramesReachTheNextFrame) {
    using engine::Input;
    using engine::KeyCode;
    using engine::SdlInputSource;
    struct Event {
        KeyCode key;
        bool down;
    };
    struct Frame {
        bool held, pressed, released;
    };
    struct Case {
        const char* name;
        std::vector<Event> before;   // then one frame
        std::vector<Event> between;  // then the frames checked
        Frame next, after;
    };
    const KeyCode A = KeyCode::A;
    // In the third row A is down at both ends of the gap, so comparing only those two states would
    // miss the new press. The row expects it to be reported, and the release between to be passed
    // over.
    const Case cases[] = {
        // A slow frame (9 a second) outlasts a quick tap (12 ms): pressed in the next frame, let go after.
        {"tap between frames", {}, {{A, true}, {A, false}}, {true, true, false}, {false, false, true}},
        {"press and hold", {}, {{A, true}}, {true, true, false}, {true, false, false}},
        {"let go and pressed again while held", {{A, true}}, {{A, false}, {A, true}}, {true, true, false},
         {true, false, false}},
        {"let go", {{A, true}}, {{A, false}}, {false, false, true}, {false, false, false}},
        {"let go of a key never pressed", {}, {{A, false}}, {false, false, false}, {false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const Event& e : c.before) ASSERT_TRUE(SdlInputSource::InjectKey(e.key, e.down));
        engine::Engine::RunFrame();
        for (const Event& e : c.between) ASSERT_TRUE(SdlInputSource::InjectKey(e.key, e.down));
        // The first round is the frame right after the events and the second the frame after it,
        // with no events in between.
        for (const Frame& f : {c.next, c.after}) {
            engine::Engine::RunFrame();
            EXPECT_EQ(Input::GetKey(A), f.held);
            EXPECT_EQ(Input::GetKeyDown(A), f.pressed);
            EXPECT_EQ(Input::GetKeyUp(A), f.released);
            EXPECT_FALSE(Input::GetKey(KeyCode::D));
        }
        // The cases share one source. A is let go, one frame takes in the release and a second
        // lets the release report pass, so the next case starts with A up and quiet.
        ASSERT_TRUE(SdlInputSource::InjectKey(A, false));
        engine::Engine::RunFrame();
        engine::Engine::RunFrame();
    }
}

TEST_F(SdlInputTest, HeldKeyRepeatsAreNoNewPress) {
    using engine::Input;
    Push(Key(SDL_SCANCODE_W, true));
    engine::Engine::RunFrame();
    EXPECT_TRUE(Input::GetKeyDown(engine::KeyCode::W));
    // While a key is held, SDL sends further key-down events marked as repeats. They must keep the
    // key held without counting as a press.
    Push(Key(SDL_SCANCODE_W, true, true));
    engine::Engine::RunFrame();
    EXPECT_TRUE(Input::GetKey(engine::KeyCode::W));
    EXPECT_FALSE(Input::GetKeyDown(engine::KeyCode::W));
}

TEST_F(SdlInputTest, QuickClickBetweenFramesIsAClick) {
    using engine::Input;
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    Push(e);
    // Both events are queued before a frame runs, so the button is already up when the frame reads
    // it. The click must still show as held for that frame, with its release in the next. SDL's
    // left button is Input's button 0.
    e.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    Push(e);
    engine::Engine::RunFrame();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    engine::Engine::RunFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(SdlInputTest, TypingArrivesInTheOrderTyped) {
    using engine::Input;
    using Kind = engine::TextEdit::Kind;
    // The request has to reach SDL itself, which the next line checks.
    Input::SetTextInput(true);
    ASSERT_TRUE(SDL_IsTextInputActive());
    auto text = [](const char* s) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // Bounded by the event's fixed text buffer: longer text would be cut, and it always ends
        // in a zero.
        std::snprintf(e.text.text, sizeof e.text.text, "%s", s);
        return e;
    };
    Push(text("4"));
    Push(text("\xc3\xa9"));  // é, two bytes of UTF-8
    Push(Key(SDL_SCANCODE_BACKSPACE, true));
    Push(Key(SDL_SCANCODE_BACKSPACE, true, true));  // held: erases again
    Push(Key(SDL_SCANCODE_LEFT, true));
    Push(text("2"));
    Push(Key(SDL_SCANCODE_RETURN, true));
    Push(Key(SDL_SCANCODE_RETURN, true, true));  // held Enter submits once
    engine::Engine::RunFrame();
    // Eight events give seven edits: the repeated Backspace counts and the repeated Return does
    // not. Keys and text come through separate SDL event types but must keep their common order,
    // or the caret move would land on the wrong side of "2".
    const std::vector<engine::TextEdit> expected = {
        {Kind::Insert, "4"},   {Kind::Insert, "\xc3\xa9"}, {Kind::Backspace, ""}, {Kind::Backspace, ""},
        {Kind::CaretLeft, ""}, {Kind::Insert, "2"},        {Kind::Submit, ""},
    };
    EXPECT_EQ(Input::typed(), expected);
    engine::Engine::RunFrame();
    EXPECT_TRUE(Input::typed().empty()) << "read once";
    Input::SetTextInput(false);
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(InputTest, ScriptedTapAndTypingLastOneFrame) {
    using engine::Input;
    script->Tap(engine::KeyCode::Escape);
    script->Type("ab");
    script->Edit(engine::TextEdit::Kind::Submit);
    engine::Engine::RunFrame();
    EXPECT_TRUE(Input::GetKeyDown(engine::KeyCode::Escape));
    // One edit for the whole string "ab" and one for Submit; the text is not split into letters.
    EXPECT_EQ(Input::typed().size(), 2u);
    engine::Engine::RunFrame();
    // No release was scripted: Tap lets the key go by itself in the following frame.
    EXPECT_TRUE(Input::GetKeyUp(engine::KeyCode::Escape));
    EXPECT_TRUE(Input::typed().empty());
    Input::SetTextInput(true);
    EXPECT_TRUE(script->textInputActive());
    Input::SetTextInput(false);
}
