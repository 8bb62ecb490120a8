// The developer's tools: the keypad's numbers, the recorders' averages and the counters they read from the
// renderer, the overlay's text, and the debug-updater remover.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "shell/devtools/DebugUpdaterDestroyer.h"
#include "shell/devtools/Debug_Keypad.h"
#include "shell/devtools/ProfilerCounters.h"
#include "shell/devtools/ProfilerGUI.h"
#include "tests/engine/render/RenderScene.h"

namespace {

// Drives the developer tools by hand where it can and through real frames where it must. The
// keypad gathers keys into a code, and Call_SetValue turns that into a number for the callback
// given to Open. The recorders are first fed with pushed samples, then by the renderer, and the
// overlay builds its text from them. The pass breakdown gets made-up frame statistics, so its sums
// can be checked exactly. The remover is judged by the number of frames that have run.
class KeypadTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::CreateScene("Keypad");
        auto* go = engine::GameObject::Create("Keypad");
        keypad = go->AddComponent<Debug_Keypad>();
        // The canvas group and the result text are wired here by hand; the keypad shows and hides
        // itself through the first and writes the typed code into the second.
        keypad->canvasGroup = go->AddComponent<engine::ui::CanvasGroup>();
        keypad->resutlText = engine::GameObject::Create("Result", go->transform())->AddComponent<engine::ui::Text>();
    }
    Debug_Keypad* keypad = nullptr;
};

TEST_F(KeypadTest, KeysTypedGiveTheirNumber) {
    struct Case {
        std::vector<std::string> keys;
        const char* shown;
        // The optional keeps "no call" apart from a value of 0: a lone comma reports 0, while no
        // key at all reports nothing.
        std::optional<float> value;
    } cases[] = {
        {{",", "5"}, "0,5", 0.5f},
        {{"3", ",", "0", "5"}, "3,05", 3.05f},
        {{"3", ",", "0", ",", "5"}, "3,05", 3.05f},  // a second comma is ignored
        {{"3", ","}, "3,", 3.0f},                     // nothing after the comma adds nothing
        {{","}, "0,", 0.0f},
        {{"1", "2"}, "12", 12.0f},
        {{}, "", std::nullopt},                       // nothing typed calls nothing
    };
    // One keypad serves all the cases, so what was typed in one must be gone when the next begins.
    // A comma typed first gets a 0 in front, and the digits after a comma count by place: "3,05"
    // is 3 + 0/10 + 5/100.
    for (const Case& c : cases) {
        std::optional<float> got;
        int calls = 0;
        keypad->Open([&](float v) {
            got = v;
            ++calls;
        });
        EXPECT_EQ(keypad->canvasGroup->alpha, 1);
        EXPECT_TRUE(keypad->canvasGroup->blocksRaycasts);
        for (const std::string& key : c.keys) keypad->Call_Add(key);
        EXPECT_EQ(keypad->resutlText->text(), c.shown);
        // Confirming hides the keypad even if nothing was typed.
        keypad->Call_SetValue();
        EXPECT_EQ(keypad->canvasGroup->alpha, 0) << c.shown;
        EXPECT_FALSE(keypad->canvasGroup->blocksRaycasts);
        // Counting the calls also catches a callback that runs twice with the right value.
        EXPECT_EQ(calls, c.value ? 1 : 0) << c.shown;
        if (c.value) {
            EXPECT_FLOAT_EQ(*got, *c.value) << c.shown;
        }
    }
}

TEST_F(KeypadTest, ClearEmptiesTheCodeAndTheText) {
    keypad->Call_Add("7");
    keypad->Call_Clear();
    EXPECT_EQ(keypad->keyCode, "");
    EXPECT_EQ(keypad->resutlText->text(), "");
}

TEST(KeypadValue, TextThatIsNoNumberGivesNone) {
    // One bad character refuses the whole text; it isn't read as 3.
    EXPECT_FALSE(Debug_Keypad::Return_Value("3a"));
    EXPECT_FALSE(Debug_Keypad::Return_Value(""));
    EXPECT_FLOAT_EQ(*Debug_Keypad::Return_Value("0,5"), 0.5f);
}

TEST(ProfilerRecorderTest, AFifteenSampleRecorderAveragesOverFifteen) {
    ProfilerRecorder r;
    r.Start(ProfilerCategory::Internal, "Main Thread", 15);
    ASSERT_TRUE(r.Valid());
    struct Case {
        int pushes;
        // The sum is divided by the capacity and not by the samples present, so five samples of 30
        // give 150 / 15 = 10 and the average climbs until the recorder is full.
        double average;
    } cases[] = {{0, 0}, {5, 5 * 30.0 / 15}, {15, 30}, {20, 30}};
    for (const Case& c : cases) {
        // Starting again drops the samples of the case before; otherwise the counts below would
        // add up.
        r.Start(ProfilerCategory::Internal, "Main Thread", 15);
        for (int i = 0; i < c.pushes; ++i) r.Push(30);
        EXPECT_DOUBLE_EQ(ProfilerGUI::GetRecorderFrameAverage(r), c.average) << c.pushes;
        // Twenty pushes still count 15, as the recorder holds no more than its capacity.
        EXPECT_EQ(r.Count(), std::min(c.pushes, 15));
    }
    r.Dispose();
    // A disposed recorder has a capacity of 0, which the average must catch before it divides.
    EXPECT_EQ(ProfilerGUI::GetRecorderFrameAverage(r), 0) << "no capacity once disposed";
}

TEST(ProfilerRecorderTest, ACounterTheEngineDoesNotKeepIsNotValid) {
    ProfilerRecorder r;
    r.Start(ProfilerCategory::Memory, "GC Reserved Memory", 1);
    EXPECT_FALSE(r.Valid());
    // An invalid recorder can still be read and gives 0, so the overlay needs no special case to
    // print it.
    EXPECT_EQ(r.LastValue(), 0);
}

class ProfilerTest : public render_test::RenderTest {};

TEST_F(ProfilerTest, TheRecordersReadTheFramesDrawingAndTimes) {
    ASSERT_TRUE(started);
    render_test::MakeCamera({0, 1, -6}, {0, 0, 0, 1});
    engine::Material* m = assets.Make(engine::shaders::kLit, {1, 0, 0, 1});
    assets.Box("a", {0, 1, 0}, m);
    assets.Box("b", {1, 1, 0}, m);
    auto* gui = engine::GameObject::Create("Profiler")->AddComponent<ProfilerGUI>();
    // The recorders get their samples from frames, one in each, which is why the two time
    // recorders below hold exactly 3.
    engine::Engine::RunFrames(3);
    EXPECT_EQ(ProfilerGUI::instance.get(), gui);
    EXPECT_EQ(gui->drawCallsRecorder.LastValue(), 2);
    EXPECT_EQ(gui->batchesRecorder.LastValue(), 2);
    EXPECT_EQ(gui->setPassCallsRecorder.LastValue(), 1) << "both boxes share their material";
    // A box has 6 faces of 2 triangles and 4 vertices each, so two boxes make 2 × 12 = 24
    // triangles and 2 × 24 = 48 vertices.
    EXPECT_EQ(gui->trisRecorder.LastValue(), 24);
    EXPECT_EQ(gui->verticesRecorder.LastValue(), 48);
    EXPECT_GT(gui->systemUsedMemoryRecorder.LastValue(), 0);
    EXPECT_GE(gui->totalReservedMemoryRecorder.LastValue(), gui->systemUsedMemoryRecorder.LastValue());
    EXPECT_EQ(gui->mainThreadTimeRecorder.Count(), 3);
    EXPECT_GT(gui->mainThreadTimeRecorder.LastValue(), 0);
    EXPECT_EQ(gui->cpuTotalFrameRecorder.Count(), 3);
    EXPECT_FALSE(gui->gcAllocMemoryRecorder.Valid());

    const std::string text = gui->statsText;
    // rfind with position 0 only matches at the very start of the text.
    EXPECT_EQ(text.rfind("Main Thread: ", 0), 0u) << text;
    // The line breaks around a counter make it match as a whole line, so "Tris: 24" can't pass for
    // 240. The last entry also fixes the blank line and the order of the two blocks around it.
    for (const char* line : {"\nDraw Calls: 2\n", "\nBatches: 2\n", "\nSetPass Calls: 1\n", "\nTris: 24\n",
                             "\nVertices: 48\n", "\nGC Alloc: 0 bytes\n", "\nGPU: 0.0 ms\n",
                             "Wait for target FPS: 0.0 ms\n\nTotal Reserved Memory: "})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    auto* area = gui->gameObject()->GetComponent<engine::ui::DebugTextArea>();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->text, text);
    EXPECT_EQ(area->position, (engine::Vector2{10, 10}));
    EXPECT_EQ(area->size, (engine::Vector2{350, 350}));

    gui->SetEnabled(false);
    EXPECT_EQ(gui->drawCallsRecorder.Capacity(), 0) << "disabled, the recorders are disposed";
    EXPECT_FALSE(area->enabled());
}

TEST_F(ProfilerTest, TheOverlaysTextFormatsMemoryAndLargeCounts) {
    auto* gui = engine::GameObject::Create("Profiler")->AddComponent<ProfilerGUI>();
    // Disabling disposes the recorders, so the three that matter are started again below with room
    // for one sample and filled by hand.
    gui->SetEnabled(false);
    gui->systemUsedMemoryRecorder.Start(ProfilerCategory::Memory, "System Used Memory", 1);
    gui->totalReservedMemoryRecorder.Start(ProfilerCategory::Memory, "Total Reserved Memory", 1);
    gui->verticesRecorder.Start(ProfilerCategory::Render, "Vertices Count", 1);
    // One byte short of a megabyte (1048576) shows as 0, and 5 bytes over three shows as 3: the
    // division drops the rest and doesn't round.
    gui->systemUsedMemoryRecorder.Push(1048575);
    gui->totalReservedMemoryRecorder.Push(3 * 1048576 + 5);
    gui->verticesRecorder.Push(1234567);
    const std::string text = gui->BuildText();
    EXPECT_NE(text.find("System Used Memory: 0 mb\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Total Reserved Memory: 3 mb\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Vertices: 1,234,567\n"), std::string::npos) << text;
}

TEST(ProfilerPassesTest, TheBreakdownShowsEachPassLargestFirstAndTheFramesSum) {
    engine::FrameStats stats;
    stats.sections = {{"opaque", "Game/Lit", 2, 900000, 30},
                      {"sky", "Game/Sky", 0.5, 100000, 1},
                      {"opaque", "Game/Car Body", 3, 250000, 8},
                      {"post", "post", 1.25, 921600, 1}};
    // Sections with the same pass name are added up whatever their second name: opaque is 2 + 3 =
    // 5.0 ms, 900000 + 250000 pixels = 1.15 Mpx and 30 + 8 = 38 draws. The last line sums the
    // unrounded times, 2 + 0.5 + 3 + 1.25 = 6.75. Both 1.25 and 6.75 lie exactly halfway and go to
    // the even digit, hence 1.2 and 6.8.
    const std::string text = ProfilerGUI::BuildPassesText(stats);
    EXPECT_EQ(text,
              "opaque: 5.0 ms, 1.15 Mpx, 38 draws\n"
              "post: 1.2 ms, 0.92 Mpx, 1 draws\n"
              "sky: 0.5 ms, 0.10 Mpx, 1 draws\n"
              "\n"
              "frame: 6.8 ms, 2.17 Mpx, 40 draws\n");
    EXPECT_EQ(ProfilerGUI::BuildPassesText({}), "No frame profiled yet\n") << "the null renderer profiles nothing";
}

TEST_F(ProfilerTest, TheOverlayProfilesTheRendererWhileItIsOn) {
    ASSERT_TRUE(started);
    auto* gui = engine::GameObject::Create("Profiler")->AddComponent<ProfilerGUI>();
    // Profiling is on as soon as the component is added, before a frame has run.
    EXPECT_TRUE(engine::RenderSystem::profiling());
    engine::Engine::RunFrames(2);
    // The pass text has a child object of its own, because the overlay's own object already
    // carries the text area of the statistics.
    auto* passes = gui->transform()->Find("Render Passes");
    ASSERT_NE(passes, nullptr);
    auto* area = passes->gameObject()->GetComponent<engine::ui::DebugTextArea>();
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->enabled());
    EXPECT_EQ(area->text, gui->passesText);
    // The statistics window starts at 10 and is 350 wide, and a gap of 10 puts this one at 370.
    EXPECT_EQ(area->position, (engine::Vector2{370, 10})) << "beside the statistics window";
    gui->SetEnabled(false);
    EXPECT_FALSE(engine::RenderSystem::profiling()) << "back as it was before the overlay";
    EXPECT_FALSE(area->enabled());
    // Profiling asked for by someone else stays on after the overlay goes.
    engine::RenderSystem::SetProfiling(true);
    gui->SetEnabled(true);
    gui->SetEnabled(false);
    EXPECT_TRUE(engine::RenderSystem::profiling());
    // The switch belongs to the whole renderer and the overlay leaves it on here, so the test
    // turns it off for those that follow.
    engine::RenderSystem::SetProfiling(false);
}

class DestroyerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The tests look for the debug updater through the active scene, so the new scene has to
        // be made the active one.
        engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("Boot"));
    }
};

TEST_F(DestroyerTest, TheDebugUpdaterGoesInTheFirstFrameAndTheWatcherWithIt) {
    engine::GameObject::Create(DebugUpdaterDestroyer::kDebugUpdater);
    auto* watcher = engine::GameObject::Create("Watcher");
    watcher->AddComponent<DebugUpdaterDestroyer>();
    engine::Engine::RunFrame();
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    EXPECT_EQ(scene->FindRoot(DebugUpdaterDestroyer::kDebugUpdater), nullptr);
    // Only the component is gone: the watcher object is still there to be asked for it.
    EXPECT_EQ(watcher->GetComponent<DebugUpdaterDestroyer>(), nullptr);
}

TEST_F(DestroyerTest, WithoutADebugUpdaterTheWatcherEndsAfterOneSecond) {
    auto* watcher = engine::GameObject::Create("Watcher");
    watcher->AddComponent<DebugUpdaterDestroyer>();
    engine::Engine::RunFrames(30);  // half a second of frames
    ASSERT_NE(watcher->GetComponent<DebugUpdaterDestroyer>(), nullptr);
    // Together that is 70 frames, at 60 to the second a little past the one second the watcher
    // waits.
    engine::Engine::RunFrames(40);
    EXPECT_EQ(watcher->GetComponent<DebugUpdaterDestroyer>(), nullptr);
    // A debug updater made later stays.
    engine::GameObject::Create(DebugUpdaterDestroyer::kDebugUpdater);
    // With the watcher gone, nothing looks for the name any more, and the object survives a frame.
    engine::Engine::RunFrame();
    EXPECT_NE(engine::SceneManager::GetActiveScene()->FindRoot(DebugUpdaterDestroyer::kDebugUpdater), nullptr);
}

}  // namespace
