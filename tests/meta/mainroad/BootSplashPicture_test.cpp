// The splash as the boot scene lays it out, drawn by OpenGL on Mesa's software renderer with SDL's
// off-screen driver after the real boot on the built content: at 50 % the half-filled bar with its
// percentage and no prompt; at 100 the prompt instead of the bar; the privacy and terms links under both;
// in a 16:9 and a 4:3 window. The colours are read from the boot scene's own objects.

#include <gtest/gtest.h>

#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "meta/splash/MenuBase_Splash.h"
#include "tests/meta/mainroad/MetaRoad.h"
#include "tests/support/OffscreenRenderer.h"

namespace {

using mainroad_testing::MetaRoadTest;

// One window to test; `w` and `h` are pixels and size both the off-screen renderer and the canvas
// display.
struct Shape {
    const char* what;
    int w, h;
};

// Each test gets its own boot for its shape; the checks below read only the last picture taken, so
// a change on screen counts after the next `Shoot`.
class BootSplashPicture : public MetaRoadTest, public testing::WithParamInterface<Shape> {
protected:
    void SetUp() override {
        MetaRoadTest::SetUp();
        w = GetParam().w;
        h = GetParam().h;
        // Remembered because a failed assertion here still leads to `TearDown`, which must shut
        // down only a renderer that opened.
        started = testing_support::OpenOffscreenRenderer(w, h);
        ASSERT_TRUE(started) << testing_support::kNoOffscreenRenderer;
        // The base `SetUp` set the display to 1280 x 720; without this the layout would not match
        // the picture's size.
        engine::ui::Display::SetSize(w, h);
    }
    void TearDown() override {
        if (started) engine::RenderSystem::Shutdown();
        MetaRoadTest::TearDown();
    }
    void Shoot() {
        // A whole frame has to run first, so that the pixels read back show the progress set just
        // before.
        engine::Engine::RunFrame();
        shot = std::make_unique<engine::Texture2D>(w, h);
        shot->ReadPixels({0, 0, static_cast<float>(w), static_cast<float>(h)}, 0, 0);
    }
    // The colour of a boot scene object's image.
    static engine::Color ColourOf(const std::string& path) {
        // The path starts below the boot scene's canvas, so this works only after `Boot`. A
        // missing object fails the test but still returns a default colour.
        engine::GameObject* go = Find(path);
        auto* image = go ? go->GetComponent<engine::ui::Image>() : nullptr;
        EXPECT_NE(image, nullptr) << path;
        return image ? image->color : engine::Color{};
    }
    // At a share of the picture from its bottom left corner.
    bool Is(float fx, float fy, const engine::Color& c) const {
        // Shares are cut down to whole pixels: (0.15, 0.22) of 384 x 216 is pixel (57, 47). A
        // share has to stay below 1 to fall inside the picture.
        const engine::Color p = shot->GetPixel(static_cast<int>(fx * static_cast<float>(w)), static_cast<int>(fy * static_cast<float>(h)));
        // The three channel differences are summed and alpha is ignored; 0.1 in all is about 25 of
        // 255 steps.
        return std::abs(p.r - c.r) + std::abs(p.g - c.g) + std::abs(p.b - c.b) < 0.1f;
    }
    std::string At(float fx, float fy) const {
        const engine::Color p = shot->GetPixel(static_cast<int>(fx * static_cast<float>(w)), static_cast<int>(fy * static_cast<float>(h)));
        return std::to_string(p.r) + " " + std::to_string(p.g) + " " + std::to_string(p.b);
    }
    // Light letter pixels in a band of the picture.
    int Letters(float y0, float y1, float x0, float x1) const {
        int n = 0;
        // The upper bounds are exclusive: 0.28 to 0.4 of 216 rows reads rows 60 to 85.
        for (int y = static_cast<int>(y0 * static_cast<float>(h)); y < static_cast<int>(y1 * static_cast<float>(h)); ++y)
            for (int x = static_cast<int>(x0 * static_cast<float>(w)); x < static_cast<int>(x1 * static_cast<float>(w)); ++x) {
                const engine::Color p = shot->GetPixel(x, y);
                // All three channels must be bright, so a strongly coloured area adds nothing;
                // each match adds 1.
                n += p.r > 0.8f && p.g > 0.8f && p.b > 0.8f;
            }
        return n;
    }
    int w = 0, h = 0;
    bool started = false;
    // Null until the first `Shoot`, which must come before `Is`, `At` or `Letters`.
    std::unique_ptr<engine::Texture2D> shot;
};

TEST_P(BootSplashPicture, TheBarAtFiftyThenThePromptAtHundredWithTheLinksUnderBoth) {
    GameManager* gm = Boot();
    ASSERT_TRUE(gm && gm->booted()) << (gm ? gm->stopReason() : "no boot manager");
    const engine::Color backdrop = ColourOf("Splash"), track = ColourOf("Splash/Bar"), fill = ColourOf("Splash/Bar/Fill"),
                        prompt = ColourOf("Splash/Tap To Start"), privacy = ColourOf("Splash/Links/Privacy"),
                        terms = ColourOf("Splash/Links/Terms");

    MenuBase_Splash::OnProgress(50);
    Shoot();
    EXPECT_TRUE(Is(0.05f, 0.5f, backdrop)) << "the backdrop: " << At(0.05f, 0.5f);
    EXPECT_TRUE(Is(0.15f, 0.22f, fill)) << "the filled half of the bar: " << At(0.15f, 0.22f);
    // 0.45 here and 0.55 below enclose the fill's edge, which at 50 % belongs in the middle.
    EXPECT_TRUE(Is(0.45f, 0.22f, fill)) << At(0.45f, 0.22f);
    EXPECT_TRUE(Is(0.55f, 0.22f, track)) << "the empty half: " << At(0.55f, 0.22f);
    EXPECT_TRUE(Is(0.85f, 0.22f, track)) << At(0.85f, 0.22f);
    // The same point must show the prompt's colour at 100.
    EXPECT_TRUE(Is(0.35f, 0.14f, backdrop)) << "no prompt yet: " << At(0.35f, 0.14f);
    const int fifty = Letters(0.28f, 0.4f, 0.1f, 0.9f);
    EXPECT_GT(fifty, 5) << "the percentage";
    EXPECT_TRUE(Is(0.26f, 0.055f, privacy)) << "the privacy link: " << At(0.26f, 0.055f);
    EXPECT_TRUE(Is(0.74f, 0.055f, terms)) << "the terms link: " << At(0.74f, 0.055f);
    EXPECT_TRUE(Is(0.5f, 0.055f, backdrop)) << "between the links: " << At(0.5f, 0.055f);
    // The two bands stop short of the middle, so neither link's words can count for the other.
    EXPECT_GT(Letters(0.02f, 0.09f, 0.25f, 0.49f), 0) << "the privacy link's words";
    EXPECT_GT(Letters(0.02f, 0.09f, 0.51f, 0.75f), 0) << "the terms link's words";

    MenuBase_Splash::OnProgress(100);
    Shoot();
    EXPECT_TRUE(Is(0.35f, 0.14f, prompt)) << "the prompt: " << At(0.35f, 0.14f);
    EXPECT_TRUE(Is(0.65f, 0.30f, prompt)) << At(0.65f, 0.30f);
    // These two points lay on the bar at 50 and are outside the prompt's width.
    EXPECT_TRUE(Is(0.85f, 0.22f, backdrop)) << "the bar is gone: " << At(0.85f, 0.22f);
    EXPECT_TRUE(Is(0.15f, 0.22f, backdrop)) << At(0.15f, 0.22f);
    EXPECT_GT(Letters(0.12f, 0.32f, 0.3f, 0.7f), 0) << "the prompt's words";
    EXPECT_TRUE(Is(0.26f, 0.055f, privacy)) << "the links stay: " << At(0.26f, 0.055f);
    EXPECT_TRUE(Is(0.74f, 0.055f, terms)) << At(0.74f, 0.055f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, BootSplashPicture,
                         testing::Values(Shape{"16:9", 384, 216}, Shape{"4:3", 320, 240}),
                         [](const testing::TestParamInfo<Shape>& info) {
                             // Test names allow no colon, so "16:9" cannot serve; names must also
                             // be unique, so another shape needs its own case here.
                             return std::string(info.param.w == 384 ? "Wide" : "Square");
                         });

}  // namespace
