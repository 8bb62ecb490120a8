// The splash: the progress on the bar and its percentage, the prompt at exactly 100, the tap that starts
// the game, and the two links.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/meta/splash/SplashFixture.h"
#include "toolkit/debuglog/DebugLog_Config.h"

using engine::ui::CanvasGroup;

namespace {

// The splash at 800 by 600 with no renderer, for tests that read the components' state instead of
// pixels. Logging is switched on because some of them count or read log lines.
class Splash : public splash_testing::SplashScreen {
protected:
    void SetUp() override {
        SplashScreen::SetUp();
        logConfig.logInBuilds = true;
        DebugLog_Config::instance = &logConfig;
        BuildSplash(800, 600);
    }
    void TearDown() override {
        // The static pointer refers to a member of this fixture and must not outlive it.
        DebugLog_Config::instance = nullptr;
        SplashScreen::TearDown();
    }
    // Not the opposite of Gone: a half-faded group, or one that is opaque but takes no input, is
    // neither. That is why the progress test asks both questions of both groups.
    static bool Visible(const engine::Handle<CanvasGroup>& g) {
        return g->alpha == 1 && g->blocksRaycasts && g->interactable;
    }
    static bool Gone(const engine::Handle<CanvasGroup>& g) {
        return g->alpha == 0 && !g->blocksRaycasts && !g->interactable;
    }
    DebugLog_Config logConfig;
};

struct ProgressCase {
    float progress;
    bool barShown, promptShown;
    const char* text;
};

class SplashProgress : public Splash, public testing::WithParamInterface<ProgressCase> {};

// Sends one progress value and checks bar, prompt, text and slider together. The bar shows below
// 100 and the prompt at 100 exactly, so 100.5 shows neither, while its text and slider stop at
// 100.
TEST_P(SplashProgress, BarBelowHundredPromptAtExactlyHundred) {
    const ProgressCase& c = GetParam();
    MenuBase_Splash::OnProgress(c.progress);
    EXPECT_EQ(Visible(bar->sliderCanvasGroup), c.barShown);
    EXPECT_EQ(Gone(bar->sliderCanvasGroup), !c.barShown);
    EXPECT_EQ(Visible(bar->tapToStartCanvasGroup), c.promptShown);
    EXPECT_EQ(Gone(bar->tapToStartCanvasGroup), !c.promptShown);
    EXPECT_EQ(bar->loadingText->text(), c.text);
    EXPECT_FLOAT_EQ(bar->loadingSlider->value(), std::fmin(c.progress, 100.0f));
}

// 99.6 and 99.999 must read 99%: the percentage is cut, not rounded, so 100% never stands beside a
// bar that is still filling.
INSTANTIATE_TEST_SUITE_P(Cases, SplashProgress,
                         testing::Values(ProgressCase{0, true, false, "0%"}, ProgressCase{50, true, false, "50%"},
                                         ProgressCase{99.6f, true, false, "99%"},
                                         ProgressCase{99.999f, true, false, "99%"},
                                         ProgressCase{100, false, true, "100%"},
                                         ProgressCase{100.5f, false, false, "100%"}),
                         [](const testing::TestParamInfo<ProgressCase>& info) {
                             return "case" + std::to_string(info.index);
                         });

// Comparisons with a not-a-number value are false, so it could slip past range checks. The text
// and bar must keep the state of the last good value, 40, and one log line must report it.
TEST_F(Splash, ProgressThatIsNotANumberLeavesTheBarAsItWas) {
    MenuBase_Splash::OnProgress(40);
    // Starts capturing after the good value, so the single line counted below belongs to the bad
    // one.
    testing_support::LogCapture log;
    MenuBase_Splash::OnProgress(std::nanf(""));
    EXPECT_EQ(bar->loadingText->text(), "40%");
    EXPECT_TRUE(Visible(bar->sliderCanvasGroup));
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(Splash, TapOnThePromptStartsOnlyOnceItShows) {
    // The prompt's centre: at 800 by 600 it is placed at 200, 75 and measures 400 by 150.
    const engine::Vector2 prompt{400, 150};
    MenuBase_Splash::OnProgress(60);
    // The same point is tapped before and after the prompt shows, so the one thing that differs is
    // the progress. `taps` is raised by the handler BuildSplash adds to the splash.
    Tap(prompt);
    EXPECT_EQ(taps, 0) << "the hidden prompt takes no taps";
    MenuBase_Splash::OnProgress(100);
    Tap(prompt);
    EXPECT_EQ(taps, 1);
}

// onProgress is static and outlives the splash, so a handler left on it would call into a
// destroyed object. After the destruction the fixture's pointers to the splash, its bar and its
// links must not be used either.
TEST_F(Splash, RemovedSplashHearsNoMoreProgress) {
    engine::DestroyImmediate(splash->gameObject());
    EXPECT_FALSE(MenuBase_Splash::onProgress.HasHandlers());
    MenuBase_Splash::OnProgress(100);  // nothing left to call
}

struct LinkCase {
    const char* url;
    bool opened;
};

class SplashLinks : public Splash, public testing::WithParamInterface<LinkCase> {};

// Sets both links from one address and calls both. There must be exactly one log line per call,
// either the opening or the refusal with the address in quotes.
TEST_P(SplashLinks, OpenOnlyWebAddressesInTheBrowser) {
    const LinkCase& c = GetParam();
    privacy->privacyPolicyUrl = c.url;
    // The suffix tells the two addresses apart, so the second log line is known to come from the
    // terms link.
    privacy->termsUrl = std::string(c.url) + "#terms";
    testing_support::LogCapture log;
    privacy->Call_PrivacyPolicy();
    privacy->Call_Terms();
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0].text, c.opened ? "open URL: " + std::string(c.url)
                                             : "Not a web address, not opened: \"" + std::string(c.url) + "\"");
    EXPECT_NE(log.lines()[1].text.find("#terms"), std::string::npos);
}

// Both web schemes are opened. The last case holds a web address but does not begin with one, so
// finding https somewhere in the text is not enough.
INSTANTIATE_TEST_SUITE_P(Cases, SplashLinks,
                         testing::Values(LinkCase{"https://example.org/privacy", true},
                                         LinkCase{"http://example.org/privacy", true}, LinkCase{"", false},
                                         LinkCase{"file:///etc/passwd", false},
                                         LinkCase{"--new-window https://x", false}),
                         [](const testing::TestParamInfo<LinkCase>& info) {
                             return "case" + std::to_string(info.index);
                         });

}  // namespace
