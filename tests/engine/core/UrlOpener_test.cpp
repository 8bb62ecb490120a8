// Opening a web address on the desktop: which addresses are handed over, the argument vector the opener
// gets (the address as one argument, no shell), the refusal's log line, an opener that does not start, and
// the application's entry that does it only when there is a desktop.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/UrlOpener.h"
#include "tests/support/TestSupport.h"

using engine::UrlOpener;

namespace {

// Replaces the step that starts a program with a recorder, so that no test using it opens a
// browser. The engine itself is not started.
class UrlOpenerTest : public testing::Test {
protected:
    void SetUp() override {
        // The lambda holds this, so TearDown has to remove it before the fixture is destroyed. It
        // reads starts at call time, and a test can change that after SetUp.
        UrlOpener::SetSpawner([this](const std::vector<std::string>& argv) {
            calls.push_back(argv);
            return starts;
        });
    }
    void TearDown() override {
        UrlOpener::SetSpawner({});
        // The headless flag outlives a test, and the last test below switches it off.
        engine::Application::SetHeadless(true);
    }
    std::vector<std::vector<std::string>> calls;
    bool starts = true;
};

// An address and whether it should be handed to the opener.
struct OpenCase {
    const char* url;
    bool opened;
};
class OpenCases : public UrlOpenerTest, public testing::WithParamInterface<OpenCase> {};

TEST_P(OpenCases, OnlyWebAddressesReachTheOpenerAsOneArgument) {
    const OpenCase& c = GetParam();
    testing_support::LogCapture log;
    EXPECT_EQ(UrlOpener::Open(c.url), c.opened);
    if (c.opened) {
        ASSERT_EQ(calls.size(), 1u);
        // The address arrives unchanged as one element, even the case with & and $(id), which a
        // shell would act on.
        EXPECT_EQ(calls[0], (std::vector<std::string>{"xdg-open", c.url}));
        EXPECT_TRUE(log.lines().empty());
    } else {
        EXPECT_TRUE(calls.empty());
        // A refusal logs exactly one line, and the opener is not called at all.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Warning);
        EXPECT_NE(log.lines()[0].text.find("only http and https addresses are opened"), std::string::npos);
        EXPECT_EQ(log.lines()[0].text.find('\n'), std::string::npos) << "control characters stay out of the log";
    }
}

// Besides other schemes, the refused ones lack a host, contain a blank or a line break, or start
// with dashes that a program could take for an option. The scheme matches in upper case too. Tests
// are named case0, case1 and so on, because googletest allows no punctuation from the addresses in
// a name.
INSTANTIATE_TEST_SUITE_P(
    Cases, OpenCases,
    testing::Values(OpenCase{"https://example.org/privacy", true}, OpenCase{"http://example.org/terms?x=1&y=$(id)", true},
                    OpenCase{"HTTPS://Example.org/", true}, OpenCase{"", false}, OpenCase{"https://", false},
                    OpenCase{"https:///etc/passwd", false}, OpenCase{"file:///etc/passwd", false},
                    OpenCase{"market://details?id=com.example", false}, OpenCase{"javascript:alert(1)", false},
                    OpenCase{"--help https://example.org", false}, OpenCase{"https://example.org/a b", false},
                    OpenCase{"https://example.org/\nrm -rf ~", false}, OpenCase{"ftp://example.org", false}),
    [](const testing::TestParamInfo<OpenCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(UrlOpenerTest, AnAddressPastTheLimitIsRefused) {
    // The fixed beginning is 20 characters long, so the whole is exactly kMaxLength; one more
    // character tips it over.
    const std::string longest = "https://example.org/" + std::string(UrlOpener::kMaxLength - 20, 'a');
    EXPECT_TRUE(UrlOpener::IsOpenable(longest));
    EXPECT_FALSE(UrlOpener::IsOpenable(longest + "a"));
}

TEST_F(UrlOpenerTest, AnOpenerThatDoesNotStartIsLogged) {
    starts = false;
    testing_support::LogCapture log;
    EXPECT_FALSE(UrlOpener::Open("https://example.org/"));
    // One call shows that the address passed the check and that the failure came from the start,
    // not from a refusal.
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_TRUE(log.Contains("The desktop's opener (xdg-open) could not be started"));
}

TEST_F(UrlOpenerTest, TheRealStarterRunsTheVectorWithoutAShell) {
    // Takes the recorder off; from here on Spawn starts real programs.
    UrlOpener::SetSpawner({});
    // A program that does not exist is reported, not run through a shell that would look further.
    testing_support::LogCapture log;
    EXPECT_FALSE(UrlOpener::Spawn({"no-such-opener-for-tests", "https://example.org/"}));
    EXPECT_FALSE(log.lines().empty());
    const std::string marker = testing_support::MakeScratchDir("url-opener") + "/touched";
    // The argument stays one word: "touch" gets it whole, blanks and a semicolon included.
    ASSERT_TRUE(UrlOpener::Spawn({"touch", marker + " ; x"}));
    // Spawn may return before touch has done its work, so the file is looked for up to 200 times,
    // 10 ms apart, about 2 seconds in all.
    for (int i = 0; i < 200 && !std::filesystem::exists(marker + " ; x"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(std::filesystem::exists(marker + " ; x"));
    // A shell would have split the text at the blank and the semicolon and created this shorter
    // name instead.
    EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST_F(UrlOpenerTest, TheApplicationOpensOnlyWithADesktop) {
    testing_support::LogCapture log;
    engine::Application::SetHeadless(true);
    engine::Application::OpenURL("https://example.org/privacy");
    EXPECT_TRUE(calls.empty()) << "headless: logged only";
    EXPECT_TRUE(log.Contains("open URL: https://example.org/privacy"));
    // From here an accepted address would really be opened, were it not for the recorder set in
    // SetUp.
    engine::Application::SetHeadless(false);
    engine::Application::OpenURL("https://example.org/privacy");
    engine::Application::OpenURL("file:///etc/passwd");
    // The file address adds no second call: having a desktop does not lift the check on the
    // scheme.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], (std::vector<std::string>{"xdg-open", "https://example.org/privacy"}));
}

}  // namespace
