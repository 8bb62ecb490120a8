// The click sound of custom buttons, played through the audio system by container and piece.
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/ScriptedPointer.h"
#include "tests/toolkit/audio/AudioSystemFixture.h"
#include "toolkit/ui_button_feedback/CustomButton_Audio.h"
#include "toolkit/ui_button_feedback/CustomButton_Vibration.h"

using namespace engine;
using namespace engine::ui;

namespace {
// A real pointer click travels through the canvas and the button to the feedback components, and
// the result is read from the audio system's static lists.
class ButtonFeedback : public audio_test::AudioSystemTest {
protected:
    void SetUp() override {
        AudioSystemTest::SetUp();
        Boot();
        auto* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        // The raycaster finds what lies under the pointer, and the Image added below gives it
        // something to hit.
        canvas->AddComponent<GraphicRaycaster>();
        pointer = testing_support::AddScriptedPointer();
        auto* go = GameObject::Create("button", canvas->transform());
        auto* rt = go->AddComponent<RectTransform>();
        // With anchors and pivot in the corner, the button covers 0 to 100 on both axes, so the
        // taps at (50, 50) land in its middle.
        rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
        rt->sizeDelta = {100, 100};
        go->AddComponent<Image>();
        button = go->AddComponent<CustomButton_Controller>();
    }
    // Press and release each get a frame of their own; set within one frame, the press would be
    // overwritten before it could be seen.
    void Tap() {
        pointer->Set(0, {50, 50}, true);
        Engine::RunFrame();
        pointer->Set(0, {50, 50}, false);
        Engine::RunFrame();
    }
    // The button is assigned before the frame runs, because that is when the component connects to
    // it. On return it is already listening for clicks.
    template <class T>
    T* Feedback() {
        auto* f = button->gameObject()->AddComponent<T>();
        f->customButton = Handle<CustomButton_Controller>(button);
        Engine::RunFrame();  // its start connects it
        return f;
    }
    ScriptedPointerSource* pointer = nullptr;
    CustomButton_Controller* button = nullptr;
};
}  // namespace

TEST_F(ButtonFeedback, ClickPlaysTheConfiguredEffect) {
    Feedback<CustomButton_Audio>();
    Feedback<CustomButton_Vibration>();
    // Connecting the components must not make a sound by itself.
    EXPECT_EQ(PlayingCount(), 0);
    Tap();
    // The vibration component hears the same click but adds no playing source, so the count is 1.
    EXPECT_EQ(PlayingCount(), 1);
    // The test sets no container or piece, so these names are the component's own defaults. Index
    // 0 means the same source in both lists and in the pool.
    EXPECT_EQ(Audio_System::activeSource_Container[0], "UI (Menu)");
    EXPECT_EQ(Audio_System::activeSource_Piece[0], "Click");
    EXPECT_GE(Pooled(0)->pitch, 0.8f);  // the random-pitch form
    EXPECT_LE(Pooled(0)->pitch, 1.2f);
}

TEST_F(ButtonFeedback, MissingPieceWarnsAndPlaysNothing) {
    auto* audio = Feedback<CustomButton_Audio>();
    // The name is changed after the component has connected and still takes effect, so it is read
    // at the click and not at the start.
    audio->clickSound = "Nope";
    testing_support::LogCapture log;
    Tap();
    EXPECT_EQ(PlayingCount(), 0);
    EXPECT_FALSE(log.lines().empty());
}

TEST_F(ButtonFeedback, RemovedFeedbackLeavesTheButtonSafeToClick) {
    auto* audio = Feedback<CustomButton_Audio>();
    auto* haptic = Feedback<CustomButton_Vibration>();
    // One listener comes from each feedback component.
    EXPECT_EQ(button->pointerClickEvent.Count(), 2u);
    Destroy(audio);
    Destroy(haptic);
    Engine::RunFrame();
    EXPECT_EQ(button->pointerClickEvent.Count(), 0u);
    // The button itself is still alive, so this click would reach any listener that had been left
    // behind.
    Tap();
    EXPECT_EQ(PlayingCount(), 0);
}
