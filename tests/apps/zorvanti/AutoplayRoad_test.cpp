// The automatic main road of the game program, headless, on an empty data folder with the content server on
// loopback: the screens come in order, each race line pays what the economy pays for its position, the
// coins saved add up, the server serves each file once, a second run goes on from the next race, and with
// the server down the road still runs on the local bundle folder.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "apps/content_server/ContentServer.h"
#include "apps/zorvanti/RoadMemory.h"
#include "engine/core/Engine.h"
#include "engine/core/JsonFields.h"
#include "engine/sdk/LocalAnalytics.h"
#include "meta/data/Meta_Config.h"
#include "race/general/RaceResultData.h"
#include "shell/general/MetaData.h"
#include "shell/general/SaveRecordFile.h"
#include "tests/support/TestSupport.h"

namespace {

// The check build's program, or the one ZORVANTI_BINARY names (the optimised build's, for the long runs).
const char* Binary() {
    const char* given = std::getenv("ZORVANTI_BINARY");
    return given && *given ? given : GAME_BINARY_ZORVANTI;
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct GameRun {
    int exitCode = -1;
    std::vector<std::string> lines;
    std::string errors;
};

// The game headless with `arguments`; with `stopAt`, it is stopped (SIGTERM) once it prints a line that
// starts so.
GameRun Play(const std::string& data, const std::string& arguments, const std::string& stopAt = {},
             const std::string& binary = Binary()) {
    const std::string err = data + ".stderr.txt";
    std::vector<std::string> args{binary, "--headless"};
    std::istringstream words(arguments);
    for (std::string w; words >> w;) args.push_back(w);
    args.push_back("--data-dir");
    args.push_back(data);
    int out[2];
    GameRun r;
    if (pipe(out) != 0) return r;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], 1);
        close(out[0]);
        close(out[1]);
        if (FILE* f = std::freopen(err.c_str(), "w", stderr)) (void)f;
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    FILE* in = fdopen(out[0], "r");
    char line[2048];
    bool stopped = false;
    while (in && fgets(line, sizeof line, in)) {
        std::string l = line;
        if (!l.empty() && l.back() == '\n') l.pop_back();
        r.lines.push_back(l);
        if (!stopAt.empty() && l.rfind(stopAt, 0) == 0) {
            kill(pid, SIGTERM);
            stopped = true;
            break;
        }
    }
    if (in) fclose(in);
    int status = 0;
    waitpid(pid, &status, 0);
    r.exitCode = stopped ? 0 : WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.errors = ReadAll(err);
    return r;
}

struct RaceLine {
    int number, position, reward, before, after;
};

std::vector<RaceLine> RaceLines(const GameRun& r) {
    std::vector<RaceLine> out;
    const std::regex line(R"(^race (\d+): position (\d+) of \d+, reward (-?\d+), coins (\d+) -> (\d+)$)");
    for (auto& l : r.lines) {
        std::smatch m;
        if (std::regex_match(l, m, line))
            out.push_back({std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]), std::stoi(m[5])});
    }
    return out;
}

int Spent(const GameRun& r) {
    int spent = 0;
    const std::regex line(R"(^spent (\d+) coins: )");
    for (auto& l : r.lines) {
        std::smatch m;
        if (std::regex_search(l, m, line)) spent += std::stoi(m[1]);
    }
    return spent;
}

std::vector<std::string> Screens(const GameRun& r) {
    std::vector<std::string> out;
    for (auto& l : r.lines)
        if (l.rfind("screen: ", 0) == 0) out.push_back(l.substr(8));
    return out;
}

// The saved progress record, as the game reads it.
std::unique_ptr<MetaData> Saved(const std::string& data) {
    engine::EngineOptions o;
    o.headless = true;
    o.persistentDataPath = data;
    engine::Engine::Init(o);
    bool created = false;
    auto record = std::filesystem::exists(data + "/meta.dat") ? SaveRecordFile::Load<MetaData>("meta.dat", created)
                                                              : nullptr;
    engine::Engine::Shutdown();
    return created ? nullptr : std::move(record);
}

size_t ResultFiles(const std::string& data) {
    const std::filesystem::path folder = data + "/" + std::string(RaceResultData::kFolder);
    if (!std::filesystem::exists(folder)) return 0;
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

// The race events of the game's analytics log in the data folder, in order: the level events and the race
// rewards (the nitro videos' rewards left out).
std::vector<std::string> RaceEvents(const std::string& data) {
    std::vector<std::string> names;
    std::ifstream in(data + "/" + engine::sdk::LocalAnalytics::kAnalyticsFile, std::ios::binary);
    for (std::string text; std::getline(in, text);) {
        const std::optional<engine::Json> line = engine::ParseJson(text, "analytics line");
        if (!line || !line->is_object() || line->value("call", "") != "event") continue;
        const std::string name = line->value("name", "");
        bool raceReward = false;
        for (const engine::Json& p : line->value("parameters", engine::Json::array()))
            raceReward = raceReward || (p.value("name", "") == "source_id" && p.value("value", "") == "race_reward");
        if (name.rfind("level_", 0) == 0 || (name == "earn_virtual_currency" && raceReward)) names.push_back(name);
    }
    return names;
}

int RoadMemoryBaseline() { return RoadMemory::kBaselineRace; }

// Three races on the optimised build (`make soak`); the sanitizer build's races are slow, one there.
int Races() {
    const char* given = std::getenv("ZORVANTI_ROAD_RACES");
    return given && std::atoi(given) > 0 ? std::atoi(given) : 1;
}

}  // namespace

TEST(AutoplayRoad, RacesFromAnEmptyFolderAddUpAndASecondRunGoesOn) {
    const int races = Races();
    std::string error;
    auto economy = Meta_Config::FromJson(ReadAll(std::string(GAME_CONTENT_DIR) + "/bundles/config/MetaConfig.json"), error);
    ASSERT_TRUE(economy) << error;
    ContentServer server(std::string(GAME_CONTENT_OUT));
    ASSERT_GT(server.Start(), 0);
    const std::string data = testing_support::MakeScratchDir("zorvanti-road") + "/data";
    // No saved game in the folder, only the online services' settings: the phone's paths (the events are
    // logged, the consent form asks, the videos and interstitials play), remote configuration from the
    // server, and advertisement units.
    std::filesystem::create_directories(data);
    std::ofstream(data + "/services.json")
        << R"({"platform": "mobile", "remoteConfigUrl": ")" << server.baseUrl()
        << R"(/remote/RemoteConfig.json", "adAppKey": "85460dcd",)"
        << R"( "rewardedAdUnit": "a1b2c3d4e5f6g7h8", "interstitialAdUnit": "h8g7f6e5d4c3b2a1", "ads": {"lengthMs": 800}})";

    const GameRun first =
        Play(data, "--autoplay " + std::to_string(races) + " --memory-check --content-server " + server.baseUrl());
    ASSERT_EQ(first.exitCode, 0) << (first.lines.empty() ? "" : first.lines.back()) << "\n" << first.errors;
    EXPECT_NE(first.lines.front().find(": headless"), std::string::npos) << first.lines.front();
    // The screens in the road's order, the race's own between the loading and the result screens.
    const std::vector<std::string> screens = Screens(first);
    auto at = [&](const std::string& s, size_t from) {
        return std::find(screens.begin() + static_cast<long>(std::min(from, screens.size())), screens.end(), s) - screens.begin();
    };
    size_t i = at("Splash", 0);
    ASSERT_LT(i, screens.size()) << "no splash";
    for (const char* next : {"MainMenu", "RaceLoading", "race", "RaceResult", "MainMenu"}) {
        const size_t j = at(next, i);
        ASSERT_LT(j, screens.size()) << "no " << next << " after " << screens[i];
        i = j;
    }
    // Each race pays the economy's reward for its position, tripled on the races the road takes the
    // multiplier (the first, the third…). The first race's is the tutorial's, given without a video; from the
    // third on the rewarded video's panel shows and the road closes it.
    const std::vector<RaceLine> lines = RaceLines(first);
    std::vector<bool> video;
    for (const std::string& l : first.lines) {
        if (l.rfind("race ", 0) == 0 && l.find(": started") != std::string::npos) video.push_back(false);
        if (l == "screen: service panel 'Rewarded video'" && !video.empty()) video.back() = true;
    }
    ASSERT_EQ(static_cast<int>(lines.size()), races);
    int paid = 0;
    for (size_t k = 0; k < lines.size(); ++k) {
        SCOPED_TRACE("race " + std::to_string(k + 1));
        EXPECT_EQ(lines[k].number, static_cast<int>(k) + 1);
        EXPECT_EQ(video[k], k > 0 && k % 2 == 0) << "the video is watched every other race after the tutorial";
        const int plain = economy->Return_Reward(1, lines[k].position, 8);
        const int expected = k % 2 == 0 ? plain * economy->raceRewardAdMultipluer : plain;
        EXPECT_EQ(lines[k].reward, expected) << "position " << lines[k].position;
        paid += lines[k].reward;
    }
    // The analytics log lists each race's load, start, end and reward, in that order.
    std::vector<std::string> expectedEvents;
    for (int k = 0; k < races; ++k)
        for (const char* e : {"level_load", "level_start", "level_end", "earn_virtual_currency"})
            expectedEvents.push_back(e);
    EXPECT_EQ(RaceEvents(data), expectedEvents);
    // The memory after each race.
    for (int k = 1; k <= races; ++k)
        EXPECT_NE(std::find_if(first.lines.begin(), first.lines.end(),
                               [k](const std::string& l) {
                                   return l.rfind("memory after race " + std::to_string(k) + ": heap ", 0) == 0;
                               }),
                  first.lines.end())
            << "race " << k;
    auto saved = Saved(data);
    ASSERT_TRUE(saved) << "meta.dat did not load";
    EXPECT_EQ(saved->coins, 20 + paid - Spent(first));
    EXPECT_EQ(saved->race, races + 1);
    EXPECT_TRUE(std::filesystem::exists(data + "/settings.dat"));
    EXPECT_EQ(ResultFiles(data), static_cast<size_t>(races));
    EXPECT_EQ(server.RequestCount("/remote/RemoteConfig.json"), 1) << "the remote configuration was not fetched";
    // Each file came from the server at most once: the manifest and the bundles that were not cached.
    for (const std::string& request : server.RequestLog()) {
        const std::string path = request.substr(request.find(' ') + 1);
        if (path == "/analytics" || path == "/timestamp.php") continue;
        EXPECT_EQ(server.RequestCount(path), 1) << path;
    }

    // A second run goes on from the next race (stopped once that race has started).
    const GameRun second = Play(data, "--autoplay 1 --content-server " + server.baseUrl(), "race ");
    ASSERT_FALSE(second.lines.empty()) << second.errors;
    EXPECT_EQ(second.lines.back(), "race " + std::to_string(races + 1) + ": started");
}

TEST(AutoplayRoad, WithTheServerDownTheRoadRunsOnTheLocalBundles) {
    const std::string data = testing_support::MakeScratchDir("zorvanti-road-down") + "/data";
    // A port nothing listens on.
    ContentServer server(std::string(GAME_CONTENT_OUT));
    const int port = server.Start();
    ASSERT_GT(port, 0);
    const std::string address = server.baseUrl();
    server.Stop();
    const GameRun r = Play(data, "--autoplay 1 --content-server " + address);
    ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back()) << "\n" << r.errors;
    EXPECT_EQ(RaceLines(r).size(), 1u);
}

TEST(AutoplayRoad, WithoutADisplayTheGameSaysItRunsHeadless) {
    const std::string data = testing_support::MakeScratchDir("zorvanti-nodisplay") + "/data";
    const GameRun r = Play(data, "--frames 3");
    ASSERT_FALSE(r.lines.empty());
    EXPECT_NE(r.lines.front().find("headless"), std::string::npos) << r.lines.front();
    EXPECT_EQ(r.exitCode, 0) << r.errors;
}

// The stand-alone menu in place of the meta game: the road goes from its home page to the first stage, keeps
// the car, starts a race, drives it to its end, and the menu comes back; no meta game screen shows and no
// progress record is made.
TEST(AutoplayRoad, TheStandAloneMenuPlaysADemoRaceAndComesBack) {
    const std::string data = testing_support::MakeScratchDir("zorvanti-demo") + "/data";
    const GameRun r = Play(data, "--menu demo --autoplay 1");
    ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back()) << "\n" << r.errors;
    const std::vector<std::string> screens = Screens(r);
    std::string shown;
    for (const std::string& s : screens) shown += s + ", ";
    size_t i = 0;
    for (const char* next :
         {"demo Home", "demo Stages", "demo Car", "demo Game Mode", "race loading", "race", "race end", "demo Home"}) {
        const auto at = std::find(screens.begin() + static_cast<long>(i), screens.end(), next);
        ASSERT_NE(at, screens.end()) << "no " << next << " in order: " << shown;
        i = static_cast<size_t>(at - screens.begin()) + 1;
    }
    for (const char* meta : {"Splash", "MainMenu", "RaceResult"})
        EXPECT_EQ(std::find(screens.begin(), screens.end(), meta), screens.end()) << meta << " in " << shown;
    const std::regex line(R"(^race 1: position [1-8] of 8$)");
    EXPECT_EQ(std::count_if(r.lines.begin(), r.lines.end(), [&](const std::string& l) { return std::regex_match(l, line); }), 1)
        << shown;
    EXPECT_FALSE(std::filesystem::exists(data + "/meta.dat")) << "the meta game's record was made";
    EXPECT_TRUE(std::filesystem::exists(data + "/demo.dat"));
}

// Many races in one process with every presentation manager on (the HUD, the audio, the world and car
// visuals, on the null renderer): the resident memory after the last race stays within 5 % of the fifth's.
// A long run: `make soak` asks for it with ZORVANTI_MEMORY_RACES (fifty) on the optimised build.
TEST(AutoplayRoad, ManyRacesInOneProcessKeepTheMemoryFlat) {
    const char* given = std::getenv("ZORVANTI_MEMORY_RACES");
    const int races = given ? std::atoi(given) : 0;
    if (races <= RoadMemoryBaseline()) GTEST_SKIP() << "set ZORVANTI_MEMORY_RACES above 5 (make soak)";
    ContentServer server(std::string(GAME_CONTENT_OUT));
    ASSERT_GT(server.Start(), 0);
    const std::string data = testing_support::MakeScratchDir("zorvanti-memory") + "/data";
    const GameRun r = Play(data, "--autoplay " + std::to_string(races) + " --memory-check --content-server " + server.baseUrl());
    for (const std::string& l : r.lines)
        if (l.find("memory") != std::string::npos) std::printf("%s\n", l.c_str());
    EXPECT_EQ(static_cast<int>(RaceLines(r).size()), races);
    EXPECT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
}

// What the sanitizers print when they find a fault, or empty.
std::string SanitizerReport(const std::string& errors) {
    for (const char* mark : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:"})
        if (const size_t at = errors.find(mark); at != std::string::npos) return errors.substr(at, 2000);
    return {};
}

TEST(AutoplayRoadSanitizers, ASanitizerReportIsFound) {
    struct Case {
        const char* errors;
        bool found;
    };
    for (const Case& c : {Case{"", false}, Case{"boot: loading\nrace 1 done\n", false},
                          Case{"==12==ERROR: AddressSanitizer: heap-use-after-free on address", true},
                          Case{"==12==ERROR: LeakSanitizer: detected memory leaks", true},
                          Case{"race/RaceManager.cpp:40:7: runtime error: signed integer overflow", true}})
        EXPECT_EQ(!SanitizerReport(c.errors).empty(), c.found) << c.errors;
}

// The same long road on the sanitizers' optimised build (ZORVANTI_SANITIZED_BINARY, with
// ZORVANTI_SANITIZED_RACES races; `make soak` asks for fifty): every race ends, the program exits 0 and
// neither the address nor the undefined-behaviour sanitizer reports anything, leaks at exit included.
TEST(AutoplayRoad, ManyRacesInOneProcessRunCleanUnderTheSanitizers) {
    const char* binary = std::getenv("ZORVANTI_SANITIZED_BINARY");
    const char* given = std::getenv("ZORVANTI_SANITIZED_RACES");
    const int races = given ? std::atoi(given) : 0;
    if (!binary || !*binary || races <= 0)
        GTEST_SKIP() << "set ZORVANTI_SANITIZED_BINARY and ZORVANTI_SANITIZED_RACES (make soak)";
    ContentServer server(std::string(GAME_CONTENT_OUT));
    ASSERT_GT(server.Start(), 0);
    const std::string data = testing_support::MakeScratchDir("zorvanti-sanitized") + "/data";
    const GameRun r =
        Play(data, "--autoplay " + std::to_string(races) + " --content-server " + server.baseUrl(), {}, binary);
    for (const RaceLine& l : RaceLines(r)) std::printf("race %d: position %d, reward %d\n", l.number, l.position, l.reward);
    EXPECT_EQ(static_cast<int>(RaceLines(r).size()), races);
    EXPECT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
    EXPECT_EQ(SanitizerReport(r.errors), "");
}
