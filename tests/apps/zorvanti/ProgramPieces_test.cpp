// The game program's small pieces as tables: its command line, the pointers that the keys and the automatic
// road press, the screenshot names and the road's race line.
#include <gtest/gtest.h>

#include <vector>

#include "apps/zorvanti/GameOptions.h"
#include "apps/zorvanti/GamePointers.h"
#include "apps/zorvanti/RoadLog.h"
#include "apps/zorvanti/RoadMemory.h"
#include "apps/zorvanti/Screenshots.h"

namespace {

// Builds the argument list a real start would give: the program's name first, then the row's
// words. The strings are taken by value because argv needs writable characters, and they live
// until the parser returns.
std::optional<GameOptions> Parse(std::vector<std::string> args) {
    std::vector<char*> argv{const_cast<char*>("zorvanti")};
    // The reference matters: with a copy, the pointer would outlive the string it points into.
    for (auto& a : args) argv.push_back(a.data());
    return GameOptions::Parse(static_cast<int>(argv.size()), argv.data());
}

}  // namespace

TEST(GameOptionsTest, TheCommandLineIsReadOrRefused) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        GameOptions::Display display;
        int width, height, autoplay;
        bool fullscreen;
        bool demoMenu = false;
    };
    using D = GameOptions::Display;
    // A refused row stops after its false, since the loop reads no further field of it. Sizes are
    // tried on both sides of the smallest width shown: 320x240 passes, 319x240 does not.
    const Case cases[] = {
        {{}, true, D::Auto, 1280, 720, 0, false},
        {{"--headless", "--autoplay", "3"}, true, D::Headless, 1280, 720, 3, false},
        {{"--window", "--fullscreen", "--size", "1920x1080"}, true, D::Window, 1920, 1080, 0, true},
        {{"--size", "320x240"}, true, D::Auto, 320, 240, 0, false},
        {{"--size", "319x240"}, false},
        {{"--size", "1280"}, false},
        {{"--size", "1280x720x3"}, false},
        {{"--autoplay", "0"}, false},
        {{"--autoplay", "3x"}, false},
        {{"--autoplay"}, false},
        {{"--screenshots"}, false},
        {{"--screenshots", ""}, false},
        {{"--frames", "12abc"}, false},
        {{"--menu", "demo", "--autoplay", "1"}, true, D::Auto, 1280, 720, 1, false, true},
        {{"--menu", "meta"}, false},
        {{"--menu"}, false},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (auto& a : c.args) shown += a + " ";
        SCOPED_TRACE(shown);
        // The capture starts before the parser runs and is fetched before the first assertion, so
        // that no early exit leaves it open for the next row.
        testing::internal::CaptureStderr();
        auto o = Parse(c.args);
        const std::string errors = testing::internal::GetCapturedStderr();
        // Fatal on a mismatch, because the checks below dereference the result.
        ASSERT_EQ(o.has_value(), c.ok) << errors;
        if (!c.ok) {
            EXPECT_NE(errors.find("usage: zorvanti"), std::string::npos);
            continue;
        }
        EXPECT_EQ(o->display, c.display);
        EXPECT_EQ(o->width, c.width);
        EXPECT_EQ(o->height, c.height);
        EXPECT_EQ(o->autoplay, c.autoplay);
        EXPECT_EQ(o->fullscreen, c.fullscreen);
        EXPECT_EQ(o->demoMenu, c.demoMenu);
    }
}

TEST(GamePointersTest, PressesHoldUntilReleasedAndTapsLastTheirPolls) {
    GamePointers p;
    // Two different ids, so that the held press and the tap cannot replace each other.
    const int key = GamePointers::kFirstProgramId, tap = GamePointers::kFirstProgramId + 1;
    p.Press(key, {10, 20});
    p.Tap(tap, {30, 40});
    // Each call is one poll and so uses up one of the tap's polls. Samples with ids below the
    // program's own range are dropped before counting.
    auto program = [&p] {
        std::vector<engine::ui::PointerSample> out;
        p.Poll(out);
        std::vector<engine::ui::PointerSample> mine;
        for (auto& s : out)
            if (s.id >= GamePointers::kFirstProgramId) mine.push_back(s);
        return mine;
    };
    auto first = program();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].id, key);
    EXPECT_TRUE(first[0].down);
    EXPECT_EQ(first[1].id, tap);
    EXPECT_EQ(first[1].position.x, 30);
    // The tap lifts after its polls; the held press stays until released.
    for (int poll = 1; poll < GamePointers::kTapPolls; ++poll) EXPECT_EQ(program().size(), 2u);
    // The first poll and the loop's kTapPolls - 1 make kTapPolls in all, so this is the first poll
    // past the tap's life. With a value of 3, it would be the fourth.
    auto second = program();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].id, key);
    p.Release(key);
    // A released pointer simply goes missing from the next poll; no last sample with down false is
    // expected.
    EXPECT_TRUE(program().empty());
    EXPECT_FALSE(p.Held(key));
}

TEST(ScreenshotsTest, EachScreenGetsANumberedPlainName) {
    struct Case {
        int index;
        const char* screen;
        const char* file;
    };
    // The number is padded to two digits, letters become small, and a run of other characters
    // becomes one dash, with none left at either end: the space and quote before Consent give a
    // single dash, the closing quote gives nothing.
    const Case cases[] = {
        {1, "Splash", "01-splash.png"},
        {2, "MainMenu", "02-mainmenu.png"},
        {3, "race end", "03-race-end.png"},
        {12, "service panel 'Consent'", "12-service-panel-consent.png"},
        {4, "../../etc", "04-etc.png"},
    };
    for (const Case& c : cases) EXPECT_EQ(Screenshots::FileName(c.index, c.screen), c.file) << c.screen;
}

TEST(RoadLogTest, TheRaceLineSaysNumberPositionRewardAndCoins) {
    struct Case {
        RoadLog::Race race;
        const char* line;
    };
    // The reward is the difference of the two coin counts, 70 - 20 = 50 in the first row. Position
    // 0 reads as destroyed when the sixth value is true and as abandoned when it is false.
    const Case cases[] = {
        {{1, 2, 8, 20, 70, true}, "race 1: position 2 of 8, reward 50, coins 20 -> 70"},
        {{4, 0, 8, 100, 100, true}, "race 4: destroyed, reward 0, coins 100 -> 100"},
        {{2, 0, 0, 50, 50, false}, "race 2: abandoned, coins 50 -> 50"},
        // The stand-alone menu's races: no progress record, no coins.
        {{1, 3, 8, 0, 0, true, false}, "race 1: position 3 of 8"},
        {{2, 0, 0, 0, 0, false, false}, "race 2: abandoned"},
    };
    for (const Case& c : cases) EXPECT_EQ(RoadLog::Line(c.race), c.line);
}

TEST(RoadMemoryTest, TheLastRaceIsComparedWithTheFifth) {
    struct Case {
        std::vector<size_t> resident;  // MB after each race
        bool fault;
        const char* summary;
    };
    // Growth is taken from the fifth sample to the last: 100 to 104 is +4 % and passes, 100 to 106
    // is +6 % and is a fault. With just five samples there is nothing later to compare.
    const Case cases[] = {
        {{100, 100, 100, 100, 100}, false, "more than 5 needed"},
        {{50, 80, 90, 100, 100, 104}, false, "after race 5: 100.0 MB, after race 6: 104.0 MB (+4.0 %)"},
        {{50, 80, 90, 100, 100, 101, 106}, true, "after race 7: 106.0 MB (+6.0 %)"},
        // Growth before the fifth race is the warm-up; shrinking is fine.
        {{10, 20, 40, 80, 100, 90}, false, "(-10.0 %)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.summary);
        RoadMemory m;
        // The two values differ by half, so a summary built from the wrong one would print 50.0 MB
        // where 100.0 is expected.
        for (size_t mb : c.resident) m.Add(RoadMemory::Sample{mb * 500000, mb * 1000000});
        // A substring search, which lets a row give just the part of the summary it is about.
        EXPECT_NE(m.Summary().find(c.summary), std::string::npos) << m.Summary();
        EXPECT_EQ(!m.Fault().empty(), c.fault) << m.Fault();
    }
}
