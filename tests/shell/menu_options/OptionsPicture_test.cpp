// The options page drawn by OpenGL on Mesa's software renderer (SDL's off-screen video driver), read back
// pixel by pixel: the panel, the switches' green marks and the selected preset button are on the picture,
// and turning a switch on changes the pixels where it stands.

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "tests/shell/menu_options/OptionsFixture.h"
#include "tests/support/OffscreenRenderer.h"
#include "toolkit/language/Language_System.h"

namespace {

constexpr int kW = static_cast<int>(OptionsPage::kWidth), kH = static_cast<int>(OptionsPage::kHeight);

// Holds one picture row by row, so pixel (x, y) lies at y * kW + x. The three counts are taken
// while the picture is read.
struct Shot {
    int panel = 0, green = 0, gold = 0;
    std::vector<engine::Color> pixels;
    engine::Color At(int x, int y) const { return pixels[static_cast<size_t>(y * kW + x)]; }
};

class OptionsPicture : public options_testing::OptionsTest {
protected:
    void SetUp() override {
        OptionsTest::SetUp();
        // The result is remembered because TearDown runs even when the assert below fails, and it
        // may shut down only a renderer that was opened.
        started = testing_support::OpenOffscreenRenderer(kW, kH);
        ASSERT_TRUE(started) << testing_support::kNoOffscreenRenderer;
        // The display gets the picture's size, so a position on the page is also a pixel position.
        // The tests below rely on that when they look for a control in the picture.
        engine::ui::Display::SetSize(kW, kH);
    }
    void TearDown() override {
        if (started) engine::RenderSystem::Shutdown();
        OptionsTest::TearDown();
    }
    static Shot Take() {
        // A change to a control reaches the picture only when a frame is drawn, so one frame runs
        // before the pixels are read.
        engine::Engine::RunFrame();
        engine::Texture2D picture(kW, kH);
        picture.ReadPixels({0, 0, kW, kH}, 0, 0);
        Shot s;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const engine::Color c = picture.GetPixel(x, y);
                s.pixels.push_back(c);
                // The panel colour is matched within 0.03 per channel. Green needs red under 0.3
                // and gold needs red over 0.85, so no pixel counts as both.
                if (std::abs(c.r - 0.12f) < 0.03f && std::abs(c.g - 0.13f) < 0.03f && std::abs(c.b - 0.17f) < 0.03f)
                    ++s.panel;
                if (c.g > 0.7f && c.r < 0.3f && c.b < 0.45f) ++s.green;
                if (c.r > 0.85f && c.g > 0.65f && c.b < 0.3f) ++s.gold;
            }
        return s;
    }
    bool started = false;
};

TEST_F(OptionsPicture, ThePageIsDrawnAndASwitchTurnedOnShowsItsMark) {
    // The record is written directly and then put on the controls, so the switch starts off
    // whatever its default is.
    SettingsData::instance->visualizeTrackGuideLine = false;
    options->ApplyInteractables();
    const Shot before = Take();
    EXPECT_GT(before.panel, kW * kH / 4) << "the page's panel is missing";
    EXPECT_GT(before.green, 100) << "no switch mark or slider fill drawn";
    EXPECT_GT(before.gold, 200) << "the selected buttons are not drawn";

    // The track-line switch's square, inside its border.
    auto* square = options->visualizeTrackLine->gameObject()->GetComponent<engine::ui::RectTransform>();
    // Moving in by 4 pixels and taking 8 off the side keeps the border out. A square of 40 at x =
    // 100 would be read from 104 to 135.
    const int x0 = static_cast<int>(square->anchoredPosition.x) + 4, y0 = static_cast<int>(square->anchoredPosition.y) + 4;
    const int side = static_cast<int>(square->sizeDelta.x) - 8;
    options->visualizeTrackLine->SetIsOn(true);
    const Shot after = Take();
    int changed = 0, greenInside = 0;
    for (int y = y0; y < y0 + side; ++y)
        for (int x = x0; x < x0 + side; ++x) {
            const engine::Color a = before.At(x, y), b = after.At(x, y);
            changed += std::abs(a.g - b.g) > 0.2f;
            greenInside += b.g > 0.7f && b.r < 0.3f;
        }
    // More than half is asked for and not every pixel, which leaves room for the shape and the
    // edges of the mark.
    EXPECT_GT(changed, side * side / 2) << "turning the switch on left its pixels as they were";
    EXPECT_GT(greenInside, side * side / 2) << "the mark is not green";
    EXPECT_GT(after.green, before.green);
}

// The captions are drawn in the current language: the title's place holds light text, and a language switch
// redraws it.
TEST_F(OptionsPicture, TheCaptionsAreDrawnAndChangeWithTheLanguage) {
    auto title = options->gameObject()->transform()->Find("Title")->gameObject()->GetComponent<engine::ui::RectTransform>();
    const int x0 = static_cast<int>(title->anchoredPosition.x), y0 = static_cast<int>(title->anchoredPosition.y);
    const int w = static_cast<int>(title->sizeDelta.x), h = static_cast<int>(title->sizeDelta.y);
    // Light text has both red and green above 0.6. The dark panel stays far below that, so a title
    // without text counts 0.
    auto lit = [&](const Shot& shot) {
        int n = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) n += shot.At(x, y).r > 0.6f && shot.At(x, y).g > 0.6f;
        return n;
    };
    const Shot blank = Take();
    EXPECT_EQ(lit(blank), 0) << "a caption shows text before any language is loaded";
    // The strings are handed over as a map with the title's code alone, so no text file is needed.
    Language_System::Set_Language("English", std::map<std::string, std::string>{{"Options_Title", "Options"}});
    const Shot english = Take();
    Language_System::Set_Language("German", std::map<std::string, std::string>{{"Options_Title", "Optionen"}});
    const Shot german = Take();
    // The loaded language is static. Without the reset, a later run of this test would not find
    // the title blank at its start.
    Language_System::Reset();
    EXPECT_GT(lit(english), 20) << "the title is not drawn";
    // Both words begin with the same six letters, so only the endings need to differ and the limit
    // is a low 10 pixels.
    int changed = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) changed += std::abs(english.At(x, y).r - german.At(x, y).r) > 0.3f;
    EXPECT_GT(changed, 10) << "the language switch left the title as it was";
}

}  // namespace
