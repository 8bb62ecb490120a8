// The race runner program when its result cannot be written: a read-only data folder, a disk that takes no
// more (a file-size limit stands in for it), and a data folder taken away while a race runs. Each run exits
// non-zero saying what failed, prints no result file it did not write, and the results saved before stay.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "race/general/RaceResultData.h"
#include "tests/support/FileFaults.h"
#include "tests/support/TestSupport.h"
#include "toolkit/debuglog/LocalData_System.h"

namespace {
namespace fs = std::filesystem;

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class RunnerSaves : public testing_support::EngineTest {};
}  // namespace

TEST_F(RunnerSaves, AResultThatCannotBeWrittenFailsTheRunAndKeepsTheEarlierFiles) {
    struct Case {
        const char* label;
        int races;
        bool readOnly;
        unsigned long fileSizeLimit;
        bool takeFolderAway;  // after the first race's result is out
        const char* why;      // in the error line
        int resultsPrinted;
    };
    const Case cases[] = {
        {"read-only data folder", 1, true, 0, false, "Permission denied", 0},
        {"full disk", 1, false, 1000, false, "File too large", 0},
        {"data folder taken away mid-run", 2, false, 0, true, "is missing", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string dir = testing_support::MakeScratchDir("runner-saves");
        const std::string folder = dir + "/" + std::string(RaceResultData::kFolder);
        // A result an earlier run saved.
        engine::Application::SetPersistentDataPath(dir);
        RaceResultData earlier;
        earlier.timeStamp = 1000;
        earlier.raceWorld = "coast";
        ASSERT_TRUE(LocalData_System::Save_Local(earlier, "Race Result Data/1000"));
        engine::Application::SetPersistentDataPath(dataDir);
        const std::string earlierBytes = Read(folder + "1000");
        if (c.readOnly) {
            fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
            fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
        }

        testing_support::ChildProgram runner;
        runner.args = {GAME_BINARY_DIR_RUNNER,  "--seed", "7", "--world", "city", "--tracks", "0", "--races",
                       std::to_string(c.races), "--data", dir};
        runner.stdoutFile = dataDir + "/out.txt";
        runner.stderrFile = dataDir + "/err.txt";
        runner.withoutFileOverride = c.readOnly;
        runner.fileSizeLimit = c.fileSizeLimit;
        ASSERT_TRUE(runner.Start());
        std::string moved;
        if (c.takeFolderAway) {
            // As soon as the first race's result is out, the folder goes while the second race runs.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(10);
            while (Read(runner.stdoutFile).find("result file:") == std::string::npos &&
                   std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            moved = dir + "-moved";
            fs::rename(dir, moved);
        }
        const int code = runner.Wait();
        const std::string out = Read(runner.stdoutFile), err = Read(runner.stderrFile);
        EXPECT_EQ(code, 1) << err;
        EXPECT_NE(err.find("could not be saved"), std::string::npos) << err;
        EXPECT_NE(err.find(c.why), std::string::npos) << err;
        // Every result file printed is there and reads back.
        const std::string kept = moved.empty() ? dir : moved;
        int printed = 0;
        for (size_t at = out.find("result file: "); at != std::string::npos;
             at = out.find("result file: ", at + 1)) {
            const size_t start = at + 13;
            const std::string name = out.substr(start, out.find('\n', start) - start);
            engine::Application::SetPersistentDataPath(kept);
            EXPECT_TRUE(LocalData_System::Load_Local<RaceResultData>(name, false)) << name;
            engine::Application::SetPersistentDataPath(dataDir);
            ++printed;
        }
        EXPECT_EQ(printed, c.resultsPrinted) << out;
        EXPECT_EQ(Read(kept + "/" + std::string(RaceResultData::kFolder) + "1000"), earlierBytes);
        EXPECT_EQ(fs::exists(dir), moved.empty()) << "a data folder taken away is not made again";
        fs::permissions(kept, fs::perms::owner_all);
        if (fs::exists(kept + "/Race Result Data"))
            fs::permissions(kept + "/Race Result Data", fs::perms::owner_all);
        fs::remove_all(kept);
    }
}

// Races run back to back in one process each keep their result, however fast they follow one another.
TEST_F(RunnerSaves, EveryRaceOfARunKeepsItsResultFile) {
    testing_support::ChildProgram runner;
    runner.args = {
        GAME_BINARY_DIR_RUNNER, "--seed", "3", "--world", "city", "--tracks", "0", "--races", "3", "--data",
        dataDir + "/run"};
    runner.stdoutFile = dataDir + "/out.txt";
    runner.stderrFile = dataDir + "/err.txt";
    ASSERT_TRUE(runner.Start());
    ASSERT_EQ(runner.Wait(), 0) << Read(runner.stderrFile);
    const std::string out = Read(runner.stdoutFile);
    std::vector<std::string> names;
    for (size_t at = out.find("result file: "); at != std::string::npos;
         at = out.find("result file: ", at + 1)) {
        const size_t start = at + 13;
        names.push_back(out.substr(start, out.find('\n', start) - start));
    }
    ASSERT_EQ(names.size(), 3u) << out;
    engine::Application::SetPersistentDataPath(dataDir + "/run");
    std::set<int64_t> stamps;
    for (auto& name : names) {
        auto saved = LocalData_System::Load_Local<RaceResultData>(name, false);
        ASSERT_TRUE(saved) << name;
        EXPECT_EQ(RaceResultData::Return_FileName(*saved), name);
        stamps.insert(saved->timeStamp);
    }
    EXPECT_EQ(stamps.size(), 3u);
    size_t files = 0;
    for (auto& e : fs::directory_iterator(dataDir + "/run/Race Result Data")) files += e.is_regular_file();
    EXPECT_EQ(files, 3u);
    engine::Application::SetPersistentDataPath(dataDir);
}
