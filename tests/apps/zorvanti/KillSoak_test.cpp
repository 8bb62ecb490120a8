// The game killed (SIGKILL) at a random moment of its headless main road, then run again normally, over and
// over on one data folder: every run boots, "meta.dat" and "settings.dat" always load as the game's own
// records, and the race count never goes back, nor to its default once a race has been saved. A few rounds
// run here; `make soak` runs a hundred (ZORVANTI_SOAK_ROUNDS), with kills up to two minutes in
// (ZORVANTI_SOAK_MAX_MS), on the optimised build.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "engine/core/Engine.h"
#include "shell/general/MetaData.h"
#include "shell/general/SaveRecordFile.h"
#include "shell/general/SettingsData.h"
#include "tests/support/TestSupport.h"

namespace {

const char* Binary() {
    const char* given = std::getenv("ZORVANTI_BINARY");
    return given && *given ? given : GAME_BINARY_ZORVANTI;
}

// Starts the game headless on `data`, with the automatic road of `races` races or, for 0, a plain run of
// the boot and the splash; its output goes to `out`.
pid_t Launch(const std::string& data, const std::string& out, int races) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    if (FILE* f = std::freopen(out.c_str(), "w", stdout)) (void)f;
    if (FILE* f = std::freopen((out + ".err").c_str(), "w", stderr)) (void)f;
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    const std::string n = std::to_string(races > 0 ? races : 900);
    execl(Binary(), Binary(), "--headless", races > 0 ? "--autoplay" : "--frames", n.c_str(), "--data-dir", data.c_str(),
          nullptr);
    _exit(127);
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Records {
    bool metaLoaded = false, settingsLoaded = false;
    int race = 0;
};

// The two records as the game reads them, without writing any: a missing file counts as not loaded.
Records Read(const std::string& data) {
    Records r;
    engine::EngineOptions o;
    o.headless = true;
    o.persistentDataPath = data;
    engine::Engine::Init(o);
    for (const char* name : {MetaData::kFileName, SettingsData::kFileName})
        if (!std::filesystem::exists(data + "/" + name)) {
            engine::Engine::Shutdown();
            return r;
        }
    bool created = true;
    if (auto meta = SaveRecordFile::Load<MetaData>(MetaData::kFileName, created); meta && !created) {
        r.metaLoaded = true;
        r.race = meta->race;
    }
    created = true;
    r.settingsLoaded = SaveRecordFile::Load<SettingsData>(SettingsData::kFileName, created) && !created;
    engine::Engine::Shutdown();
    return r;
}

}  // namespace

TEST(KillSoak, KilledAtRandomTheSavesAlwaysLoadAndTheRaceCountNeverGoesBack) {
    const char* given = std::getenv("ZORVANTI_SOAK_ROUNDS");
    const int rounds = given && std::atoi(given) > 0 ? std::atoi(given) : 3;
    const std::string dir = testing_support::MakeScratchDir("zorvanti-soak");
    const std::string data = dir + "/data";
    std::mt19937 random(31);
    // Kills land anywhere from the first frames of the boot into the races (ZORVANTI_SOAK_MAX_MS).
    const char* longest = std::getenv("ZORVANTI_SOAK_MAX_MS");
    std::uniform_int_distribution<int> killAfterMs(50, longest && std::atoi(longest) > 50 ? std::atoi(longest) : 20000);
    int lastRace = 0;
    bool raceSaved = false;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round + 1));
        const int after = killAfterMs(random);
        const pid_t killed = Launch(data, dir + "/killed.txt", 3);
        std::this_thread::sleep_for(std::chrono::milliseconds(after));
        kill(killed, SIGKILL);
        int status = 0;
        waitpid(killed, &status, 0);

        const pid_t normal = Launch(data, dir + "/normal.txt", 0);
        waitpid(normal, &status, 0);
        const std::string out = ReadAll(dir + "/normal.txt");
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "killed after " << after << " ms, the next run failed:\n" << out << ReadAll(dir + "/normal.txt.err");
        EXPECT_NE(out.find("access granted"), std::string::npos) << out;

        const Records r = Read(data);
        ASSERT_TRUE(r.metaLoaded) << "meta.dat did not load after a kill at " << after << " ms";
        ASSERT_TRUE(r.settingsLoaded) << "settings.dat did not load after a kill at " << after << " ms";
        EXPECT_FALSE(std::filesystem::exists(data + "/meta.dat.unreadable"));
        EXPECT_FALSE(std::filesystem::exists(data + "/settings.dat.unreadable"));
        EXPECT_GE(r.race, lastRace) << "the race count went back";
        // Once a race was saved, the count stays past its default for good.
        raceSaved = raceSaved || r.race > 1;
        if (raceSaved) {
            EXPECT_GT(r.race, 1) << "the race count went back to its default";
        }
        lastRace = r.race;
    }
}
