// The splash drawn by OpenGL on Mesa's software renderer with SDL's off-screen driver, read back pixel by
// pixel: at 50 % the bar is half filled with its percentage and no prompt; at 100 the prompt replaces the
// bar; in a 16:9 and a 4:3 window alike.

#include <gtest/gtest.h>

#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "tests/meta/splash/SplashFixture.h"
#include "tests/support/OffscreenRenderer.h"

using namespace engine;
using namespace splash_testing;

namespace {

struct Shape {
    const char* what;
    int w, h;
};

class SplashPicture : public SplashScreen, public testing::WithParamInterface<Shape> {
protected:
    void SetUp() override {
        // The order matters: the base makes the canvas, the window opens at the test's size, and
        // BuildSplash comes last because it lays out in pixels and already runs a frame.
        SplashScreen::SetUp();
        w = GetParam().w;
        h = GetParam().h;
        started = testing_support::OpenOffscreenRenderer(w, h);
        ASSERT_TRUE(started) << testing_support::kNoOffscreenRenderer;
        ui::Display::SetSize(w, h);
        BuildSplash(w, h);
    }
    void TearDown() override {
        if (started) RenderSystem::Shutdown();
        SplashScreen::TearDown();
    }
    // Replaces the previous picture, so a figure needed from it has to be saved before the next
    // call.
    void Shoot() {
        Engine::RunFrame();
        shot = std::make_unique<Texture2D>(w, h);
        shot->ReadPixels({0, 0, static_cast<float>(w), static_cast<float>(h)}, 0, 0);
    }
    // Samples one pixel, cutting the share to a whole number: 0.55 of 192 is 105.6, so column 105.
    // Alpha plays no part.
    bool Is(float fx, float fy, const Color& c) const {
        const Color p = shot->GetPixel(static_cast<int>(fx * w), static_cast<int>(fy * h));
        return std::abs(p.r - c.r) + std::abs(p.g - c.g) + std::abs(p.b - c.b) < 0.1f;
    }
    // White letter pixels in the percentage's box.
    int Letters() const {
        int n = 0;
        // The same box in which the fixture places the percentage: at 192 by 108, rows 54 to 80
        // and columns 19 to 171.
        for (int y = h / 2; y < h * 3 / 4; ++y)
            for (int x = w / 10; x < w * 9 / 10; ++x) {
                const Color p = shot->GetPixel(x, y);
                n += p.r > 0.9f && p.g > 0.9f && p.b > 0.9f;
            }
        return n;
    }
    int w = 0, h = 0;
    bool started = false;
    std::unique_ptr<Texture2D> shot;
};

TEST_P(SplashPicture, HalfFilledBarAtFiftyThenThePromptAtHundred) {
    MenuBase_Splash::OnProgress(50);
    Shoot();
    EXPECT_TRUE(Is(0.05f, 0.5f, kBackdrop)) << "the backdrop";
    // The bar runs from 0.1 to 0.9 of the width, so at 50 the fill ends at 0.5. The samples at
    // 0.45 and 0.55 close in on that edge from both sides.
    EXPECT_TRUE(Is(0.2f, 0.25f, kFill)) << "the filled half of the bar";
    EXPECT_TRUE(Is(0.45f, 0.25f, kFill));
    EXPECT_TRUE(Is(0.55f, 0.25f, kTrack)) << "the empty half ";
    EXPECT_TRUE(Is(0.85f, 0.25f, kTrack));
    // Inside the prompt, which spans 0.125 to 0.375 of the height, yet below the bar, which starts
    // at 0.2. A prompt shown too early would be seen here.
    EXPECT_TRUE(Is(0.5f, 0.15f, kBackdrop)) << "no prompt yet";
    EXPECT_GT(Letters(), 20) << "the percentage";
    const int fifty = Letters();

    MenuBase_Splash::OnProgress(100);
    Shoot();
    EXPECT_TRUE(Is(0.5f, 0.15f, kPrompt)) << "the prompt";
    // Above the bar's top edge at 0.3, so together with the sample before it the prompt is seen on
    // both sides of where the bar was.
    EXPECT_TRUE(Is(0.5f, 0.32f, kPrompt));
    // This point and the next lie within the bar's width but beside the prompt, which spans 0.25
    // to 0.75, so a bar left behind could not hide under it.
    EXPECT_TRUE(Is(0.85f, 0.25f, kBackdrop)) << "the bar is gone";
    EXPECT_TRUE(Is(0.15f, 0.25f, kBackdrop));
    // Compares numbers of white pixels, not the text itself; Splash_test checks the wording.
    EXPECT_NE(Letters(), fifty) << "the percentage changed to 100%";
}

INSTANTIATE_TEST_SUITE_P(Shapes, SplashPicture,
                         testing::Values(Shape{"16:9", 192, 108}, Shape{"4:3", 160, 120}),
                         [](const testing::TestParamInfo<Shape>& info) {
                             return std::string(info.param.w == 192 ? "Wide" : "Square");
                         });

}  // namespace
