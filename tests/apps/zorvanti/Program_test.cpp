// The game program run as a player runs it, in the sanitizer build: headless, in an off-screen window
// ended by Escape or by closing it, and asked for a window where none can be opened. Each run must end by
// itself, cleanly, and say on its first line how it runs.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/TestSupport.h"

namespace {

struct GameRun {
    int exitCode = -1;
    std::vector<std::string> lines;
    std::string errors;
    int frames = -1;  // from the last line
};

// The program with `environment` changes (as `env` takes them) and `arguments`.
GameRun RunGame(const std::string& environment, const std::string& arguments) {
    const std::string dir = testing_support::MakeScratchDir("zorvanti");
    const std::string err = dir + "/stderr.txt";
    const std::string cmd = "env " + environment + " " + GAME_BINARY_ZORVANTI + " " + arguments + " --data-dir " +
                            dir + "/data 2>" + err;
    GameRun r;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char line[1024];
        while (fgets(line, sizeof line, p)) {
            std::string l = line;
            if (!l.empty() && l.back() == '\n') l.pop_back();
            r.lines.push_back(l);
        }
        const int status = pclose(p);
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::ifstream in(err);
    std::stringstream all;
    all << in.rdbuf();
    r.errors = all.str();
    std::smatch m;
    if (!r.lines.empty() && std::regex_search(r.lines.back(), m, std::regex(" ran (\\d+) frames")))
        r.frames = std::stoi(m[1]);
    return r;
}

const char* kNoDisplay = "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER";
const char* kOffscreen = "-u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen";

}  // namespace

TEST(GameProgram, EveryRunSaysHowItRunsEndsByItselfAndExitsCleanly) {
    struct Case {
        const char* name;
        const char* environment;
        const char* arguments;
        const char* firstLine;  // what the first line holds
        const char* ended;      // how the last line says the run ended
        int minFrames, maxFrames;
    };
    const Case cases[] = {
        {"headless boot and exit", kNoDisplay, "--frames 5", ": headless", "ended: its frames ran out", 5, 10},
        {"window without a display", kNoDisplay, "--window --frames 5",
         ": headless, no window could be opened: no display", "ended: its frames ran out", 5, 10},
        {"video driver that fails", "-u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=nosuchdriver", "--window --frames 5",
         ": headless, no window could be opened: the video driver failed: ", "ended: its frames ran out", 5, 10},
        // A display that answers no one: SDL falls through to a driver that draws nowhere (or fails).
        {"display that is not there", "-u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:4242", "--window --frames 5",
         ": headless, no window could be opened: ", "ended: its frames ran out", 5, 10},
        // The counts include the boot scene's loading frames. The windowed runs would go on for 400 frames;
        // Escape, let go within the same frame, ends the run one frame later.
        {"off-screen window, then Escape", kOffscreen, "--window --frames 400 --test-quit-at 3 escape",
         ": in a window (video driver offscreen)", "ended: Escape", 3, 10},
        {"off-screen window, then closed", kOffscreen, "--window --frames 400 --test-quit-at 3 close",
         ": in a window (video driver offscreen)", "ended: the window closed", 3, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GameRun r = RunGame(c.environment, c.arguments);
        EXPECT_EQ(r.exitCode, 0) << r.errors;
        ASSERT_GE(r.lines.size(), 2u) << r.errors;
        EXPECT_EQ(r.lines.front().rfind("zorvanti ", 0), 0u) << r.lines.front();
        EXPECT_NE(r.lines.front().find(c.firstLine), std::string::npos) << r.lines.front();
        EXPECT_NE(r.lines.back().find(c.ended), std::string::npos) << r.lines.back();
        EXPECT_GE(r.frames, c.minFrames) << r.lines.back();
        EXPECT_LE(r.frames, c.maxFrames) << r.lines.back();
        EXPECT_EQ(r.errors.find("AddressSanitizer"), std::string::npos) << r.errors;
        EXPECT_EQ(r.errors.find("runtime error"), std::string::npos) << r.errors;
        EXPECT_EQ(r.errors.find("LeakSanitizer"), std::string::npos) << r.errors;
    }
}

TEST(GameProgram, UnknownArgumentsAreRefusedWithTheUsage) {
    struct Case {
        const char* arguments;
        const char* message;
    };
    const Case cases[] = {
        {"--fly", "usage: zorvanti"},
        {"--test-quit-at 3 jump", "--test-quit-at needs"},
        {"--test-quit-at 0 escape", "--test-quit-at needs"},
        {"--frames -1", "--frames needs"},
    };
    for (const Case& c : cases) {
        const GameRun r = RunGame(kNoDisplay, c.arguments);
        EXPECT_EQ(r.exitCode, 2) << c.arguments;
        EXPECT_TRUE(r.lines.empty()) << c.arguments;
        EXPECT_NE(r.errors.find(c.message), std::string::npos) << c.arguments << ": " << r.errors;
    }
}

TEST(GameProgram, AHeadlessRunBootsTheMetaSceneOnTheBuiltContent) {
    struct Case {
        const char* arguments;
        const char* bootLine;
    };
    // Without a meta game the boot grants access as soon as its first load is done.
    const Case cases[] = {
        {"--frames 30", ": boot at 100%, access granted"},
        {"--window --frames 30", ": boot at 100%, access granted"},  // no display: headless all the same
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const GameRun r = RunGame(kNoDisplay, c.arguments);
        EXPECT_EQ(r.exitCode, 0) << r.errors;
        ASSERT_GE(r.lines.size(), 3u) << r.errors;
        EXPECT_NE(r.lines[r.lines.size() - 2].find(c.bootLine), std::string::npos) << r.lines[r.lines.size() - 2];
        EXPECT_NE(r.lines.back().find("scene 'Meta'"), std::string::npos) << r.lines.back();
        EXPECT_EQ(r.errors.find("not used"), std::string::npos) << r.errors;
    }
}
