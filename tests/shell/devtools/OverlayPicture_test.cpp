// The statistics overlay drawn by OpenGL on Mesa's software renderer (SDL's off-screen driver): its window
// stands in the top-left corner, starting 10 pixels in, and the rest of the screen is untouched; beside it
// the renderer's breakdown window shows a line per pass.

#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"
#include "tests/engine/render/RenderScene.h"
#include "shell/devtools/ProfilerGUI.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/OffscreenRenderer.h"

namespace {

// A screen of `W` × `H` pixels read back after each frame.
template <int W, int H>
struct Shots {
    static std::unique_ptr<engine::Texture2D> Take() {
        engine::Engine::RunFrame();
        auto shot = std::make_unique<engine::Texture2D>(W, H);
        shot->ReadPixels({0, 0, W, H}, 0, 0);
        return shot;
    }
    // Pixels of the rectangle (columns x0..x1, rows y0..y1 counted from the top) that differ.
    static int Changed(const engine::Texture2D& a, const engine::Texture2D& b, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const engine::Color p = a.GetPixel(x, H - 1 - y), q = b.GetPixel(x, H - 1 - y);
                n += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 0.1f;
            }
        return n;
    }
};

class OverlayPicture : public ui_testing::UiPictureTest, public Shots<ui_testing::UiPictureTest::kW,
                                                                      ui_testing::UiPictureTest::kH> {};

TEST_F(OverlayPicture, TheStatisticsWindowStandsTenPixelsFromTheTopLeft) {
    const auto before = Take();
    auto* gui = engine::GameObject::Create("Profiler")->AddComponent<ProfilerGUI>();
    Take();
    const auto shown = Take();
    ASSERT_NE(gui->statsText.find("Draw Calls: "), std::string::npos);
    EXPECT_GT(Changed(*before, *shown, 12, 12, kW, kH), (kW - 12) * (kH - 12) / 2) << "the window covers its place";
    EXPECT_EQ(Changed(*before, *shown, 0, 0, 8, kH), 0) << "the first columns stay clear";
    EXPECT_EQ(Changed(*before, *shown, 0, 0, kW, 8), 0) << "the first rows stay clear";
    // Its text changes the window's pixels: a window without it looks different.
    gui->SetEnabled(false);
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<engine::ui::DebugTextArea>();
    bare->title = "Profiler";
    bare->position = {10, 10};
    bare->size = {350, 350};
    const auto empty = Take();
    EXPECT_GT(Changed(*empty, *shown, 12, 30, kW, kH), 20) << "the statistics' text shows";
}

// Wide enough for both windows: the statistics at x 10..360, the breakdown at x 370..720.
class PassesPicture : public ui_testing::UiTest, public Shots<740, 220> {
protected:
    void SetUp() override {
        UiTest::SetUp();
        started = testing_support::OpenOffscreenRenderer(740, 220);
        ASSERT_TRUE(started) << testing_support::kNoOffscreenRenderer;
        engine::ui::Display::SetSize(740, 220);
        render_test::MakeCamera({0, 1, -6}, {0.1f, 0.2f, 0.3f, 1});
        assets.Box("box", {0, 1, -3}, assets.Make(engine::shaders::kLit, {1, 0, 0, 1}));
    }
    void TearDown() override {
        if (started) engine::RenderSystem::Shutdown();
        UiTest::TearDown();
    }
    bool started = false;
    render_test::Assets assets;
};

TEST_F(PassesPicture, TheBreakdownWindowShowsALinePerPassBesideTheStatistics) {
    auto* gui = engine::GameObject::Create("Profiler")->AddComponent<ProfilerGUI>();
    Take();  // profiled
    Take();  // its breakdown in the window's text
    const auto shown = Take();
    EXPECT_NE(gui->passesText.find("opaque: "), std::string::npos) << gui->passesText;
    EXPECT_NE(gui->passesText.find("overlay: "), std::string::npos) << "the windows themselves\n" << gui->passesText;
    EXPECT_NE(gui->passesText.find("\nframe: "), std::string::npos) << gui->passesText;
    EXPECT_EQ(gui->passesText.find(" 0.00 Mpx"), std::string::npos) << "every pass shaded pixels\n"
                                                                      << gui->passesText;
    // The same window without its lines looks different where the lines stand.
    gui->SetEnabled(false);
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<engine::ui::DebugTextArea>();
    bare->title = "Render Passes";
    bare->position = {370, 10};
    bare->size = {350, 190};
    const auto empty = Take();
    EXPECT_GT(Changed(*empty, *shown, 372, 30, 718, 198), 100) << "the breakdown's lines show";
    EXPECT_EQ(Changed(*empty, *shown, 722, 0, 740, 220), 0) << "nothing right of the window";
}

}  // namespace
