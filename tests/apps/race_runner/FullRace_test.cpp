// Whole races through the race manager on the built default content: every world finishes with eight
// ordered results and a result file that reads back, and the same seed runs the same race.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "apps/race_runner/RaceRunner.h"
#include "apps/race_runner/RaceRunnerContent.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/JsonFields.h"
#include "race/general/RaceResultData.h"
#include "tests/apps/race_runner/RunnerSetups.h"
#include "tests/support/TestSupport.h"
#include "toolkit/debuglog/LocalData_System.h"

namespace {
class FullRace : public testing_support::EngineTest, public ::testing::WithParamInterface<std::string> {};
}  // namespace

TEST_P(FullRace, FinishesWithEightOrderedResultsAndItsFileReadsBack) {
    RaceRunnerContent content(std::string(GAME_CONTENT_OUT) + "/Android");
    RaceRunOutcome out = RaceRunner::Run(runner_test::Setup(GetParam(), 1));
    ASSERT_TRUE(out.loaded);
    ASSERT_TRUE(out.finished);
    ASSERT_EQ(out.order.size(), 8u);
    for (size_t i = 0; i < out.order.size(); ++i)
        EXPECT_EQ(out.order[i].rfind(std::to_string(i + 1) + ". ", 0), 0u) << out.order[i];
    ASSERT_FALSE(out.resultFile.empty());
    auto saved = LocalData_System::Load_Local<RaceResultData>(out.resultFile, false);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->raceWorld, GetParam());
    EXPECT_EQ(saved->carData.size(), 8u);
}

INSTANTIATE_TEST_SUITE_P(Worlds, FullRace, ::testing::Values("city", "coast", "desert", "snowy", "tropical"));

namespace {
// The finishing lines a run of the race runner program prints (result file and speed left out), of
// `races` races on the city's first track from `seed` on.
std::string FinishingOrder(const std::string& dataDir, int seed = 7, int races = 1) {
    std::string cmd = std::string(GAME_BINARY_DIR_RUNNER) + " --seed " + std::to_string(seed) + " --races " +
                      std::to_string(races) + " --world city --tracks 0 --data " + dataDir + " 2>/dev/null";
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char line[512];
        while (fgets(line, sizeof line, p))
            if (std::string l = line; l.find(" pts") != std::string::npos) out += l;
        pclose(p);
    }
    return out;
}

// The one race result a run saved in `dataDir`, as JSON without the moment it was saved.
std::string SavedResultWithoutTimeStamp(const std::string& dataDir) {
    std::vector<std::filesystem::path> files;
    for (auto& e : std::filesystem::directory_iterator(dataDir + "/" + std::string(RaceResultData::kFolder)))
        files.push_back(e.path());
    EXPECT_EQ(files.size(), 1u) << dataDir;
    if (files.size() != 1) return "";
    engine::Application::SetPersistentDataPath(dataDir);
    auto saved = LocalData_System::Load_Local<RaceResultData>(
        std::string(RaceResultData::kFolder) + files[0].filename().string(), false);
    EXPECT_TRUE(saved) << files[0];
    return saved ? runner_test::Fingerprint(*saved) : "";
}
}  // namespace

class SameSeed : public testing_support::EngineTest {};

TEST_F(SameSeed, TwoRunsOfTheProgramFinishInTheSameOrderWithTheSameTimesAndResultFile) {
    const std::string dirA = testing_support::MakeScratchDir("run-a"),
                      dirB = testing_support::MakeScratchDir("run-b");
    std::string a = FinishingOrder(dirA);
    std::string b = FinishingOrder(dirB);
    EXPECT_EQ(std::count(a.begin(), a.end(), '\n'), 8) << a;
    EXPECT_EQ(a, b);
    const std::string resultA = SavedResultWithoutTimeStamp(dirA);
    EXPECT_FALSE(resultA.empty());
    EXPECT_EQ(resultA, SavedResultWithoutTimeStamp(dirB));
}

TEST_F(SameSeed, TheSecondRaceOfARunFinishesAsItsSeedRunAlone) {
    const std::string alone = FinishingOrder(testing_support::MakeScratchDir("alone"));
    const std::string run = FinishingOrder(testing_support::MakeScratchDir("second"), 6, 2);
    ASSERT_EQ(std::count(run.begin(), run.end(), '\n'), 16) << run;
    size_t second = 0;
    for (int line = 0; line < 8; ++line) second = run.find('\n', second) + 1;
    EXPECT_EQ(run.substr(second), alone);
}
