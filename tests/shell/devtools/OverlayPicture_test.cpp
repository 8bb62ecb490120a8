// The statistics overlay drawn by OpenGL on Mesa's software renderer (SDL's off-screen driver): its window
// stands in the top-left corner, starting 10 pixels in, and the rest of the screen is untouched.

#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"
#include "shell/devtools/ProfilerGUI.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

class OverlayPicture : public ui_testing::UiPictureTest {
protected:
    std::unique_ptr<engine::Texture2D> Take() {
        engine::Engine::RunFrame();
        auto shot = std::make_unique<engine::Texture2D>(kW, kH);
        shot->ReadPixels({0, 0, kW, kH}, 0, 0);
        return shot;
    }
    // Pixels of the rectangle (columns x0..x1, rows y0..y1 counted from the top) that differ.
    static int Changed(const engine::Texture2D& a, const engine::Texture2D& b, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const engine::Color p = a.GetPixel(x, kH - 1 - y), q = b.GetPixel(x, kH - 1 - y);
                n += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 0.1f;
            }
        return n;
    }
};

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

}  // namespace
