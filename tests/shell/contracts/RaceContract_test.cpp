// What the game shell relies on of the car and the race, checked on the real classes: the set-up records'
// starting values, the power spread of a fresh set-up, the memory tiers of the benchmark, the result's team
// points and file, the particle and shadow switches the settings drive, and the car's layers.

#include <gtest/gtest.h>

#include <filesystem>

#include "car/gameplay/CarGameplay_Controller.h"
#include "car/visuals_model/CarVisualsModel_Controller.h"
#include "race/general/RaceInitializeData.h"
#include "race/general/RaceResultData.h"
#include "race/race/Benchmark_Config.h"
#include "race/race/ParticlesController.h"
#include "tests/support/TestSupport.h"

namespace {

// Pins values and static calls directly on the race and car classes, mostly without starting the
// engine. The exception is the result test, whose fixture provides the data directory the result
// is written into. The particle and shadow switches are static and keep their last value after a
// test. The listeners hooked to them capture local variables, so they are removed before those go
// out of scope.
TEST(RaceContract, ASetUpAndItsCarsStartFromTheirConstructorValues) {
    RaceInitializeData d;
    EXPECT_TRUE(d.gameMode.empty() && d.world.empty() && d.climate.empty() && d.music.empty());
    EXPECT_TRUE(d.carData.empty());
    // The boss index starts at -1, so 0 stays free to be a real index.
    EXPECT_EQ(d.boss, -1);
    EXPECT_FALSE(d.mirror || d.ftueActive);
    RaceInitializeData_Car car;
    EXPECT_EQ(car.curremtHealthPercent, 100);
    EXPECT_TRUE(car.bodyColors.empty());
    EXPECT_EQ(car.wheelsColor, (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(car.caliperColor, (engine::Color{1, 1, 1, 1}));
    EXPECT_TRUE(car.passiveSkill.skillName.empty() && car.activeSkillB.skillName.empty());
    EXPECT_EQ(car.starsLevel + car.starsNumber + car.level, 0);
}

// Seven computer cars of one power spread from 0.85 × lowest up to highest − 5 in their order.
TEST(RaceContract, PolishPowerSpreadsTheComputerCarsOverTheirOrder) {
    RaceInitializeData d;
    for (int i = 0; i < 8; ++i) {
        RaceInitializeData_Car car;
        car.player = car.playerTeam = i == 0;
        // All seven computer cars have 106, so lowest and highest are both 106 and the spread
        // comes from the formula alone.
        car.power = i == 0 ? 100 : 106;
        d.carData.push_back(car);
    }
    d.PolishPower();
    EXPECT_EQ(d.carData[0].power, 100) << "the player's power stays";
    // That gives a range from 90.1 to 101.
    const float low = 0.85f * 106, high = 106 - 5;
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(d.carData[k + 1].power, static_cast<int>(low + (high - low) * std::min(1.0f, k / 6.0f))) << k;
}

TEST(RaceContract, TheBenchmarkTierIsTheLargestWhoseMemoryTheDeviceHas) {
    std::vector<RamBenchmark> tiers(4);
    // The first tier asks for no memory, so even the smallest device has a tier to fall back on.
    for (int i = 0; i < 4; ++i) tiers[i].ram = i * 2;  // 0, 2, 4, 6 GB
    struct Case {
        int megabytes;
        int tier;
    };
    // The tiers are in gigabytes and the device reports megabytes, 1024 to the gigabyte. 4095 is
    // one short of 4 GB and stays in tier 1, 4096 reaches tier 2, and 8192 lies beyond the last
    // tier and gets index 3.
    for (const Case& c : {Case{1000, 0}, Case{2048, 1}, Case{4095, 1}, Case{4096, 2}, Case{8192, 3}})
        EXPECT_EQ(Benchmark_Config::Return_BenchmarkIndex(tiers, c.megabytes), c.tier) << c.megabytes;
}

class ResultContract : public testing_support::EngineTest {};

TEST_F(ResultContract, TheTeamPointsAddThePlayerTeamsScoresAndTheResultIsSavedUnderItsTimeStamp) {
    RaceResultData result;
    result.timeStamp = 1767000000;
    for (int i = 0; i < 4; ++i) {
        RaceResultCarData car;
        // Cars 0 and 2 are the player's team with scores 10 and 30; the 20 and 40 of the others
        // must not be counted.
        car.playerTeam = i % 2 == 0;
        car.score = 10 * (i + 1);
        car.raceOrder = i + 1;
        result.carData.push_back(car);
    }
    EXPECT_EQ(result.Return_PlayerTeamPoints(), 10 + 30);
    // The file is looked for straight after this call, so the write has to be finished when it
    // returns. The time stamp alone is the file's name, with no extension.
    RaceResultData::InvokeAddRaceData(&result);
    EXPECT_TRUE(std::filesystem::exists(dataDir + "/Race Result Data/1767000000"));
}

TEST(RaceContract, TheSettingsSwitchesReachTheParticlesAndTheCarModels) {
    std::vector<std::pair<int, int>> levels;
    // The delegate is a named object because Remove needs the same one that was added.
    engine::Delegate<void(int, int)> onLevel([&](int a, int b) { levels.emplace_back(a, b); });
    ParticlesController::onQualityLevelAction.Add(onLevel);
    ParticlesController::OnQualityLevel(2, 3);
    ParticlesController::onQualityLevelAction.Remove(onLevel);
    EXPECT_EQ(levels, (std::vector<std::pair<int, int>>{{2, 3}}));
    EXPECT_EQ(ParticlesController::currentQualityLevel, 2);
    EXPECT_EQ(ParticlesController::maxQualityLevel, 3);
    // Off comes first and on last, so the test ends with all three switches on.
    for (bool on : {false, true}) {
        ParticlesController::Global_OnCarParticleSystemChange(on);
        ParticlesController::Global_OnWorldParticleSystemChange(on);
        ParticlesController::Global_OnCameraParticleSystemChange(on);
        EXPECT_EQ(ParticlesController::globalCarParticleSystemState, on);
        EXPECT_EQ(ParticlesController::globalWorldParticleSystemState, on);
        EXPECT_EQ(ParticlesController::globalCameraParticleSystemState, on);
    }
    int shadowEvents = 0;
    engine::Delegate<void()> onShadow([&] { ++shadowEvents; });
    CarVisualsModel_Controller::onShadowActiveAction.Add(onShadow);
    // One call does two things: it stores the index and raises the shadow event once.
    CarVisualsModel_Controller::OnAOModelEnableStateChange(2);
    CarVisualsModel_Controller::onShadowActiveAction.Remove(onShadow);
    EXPECT_EQ(CarVisualsModel_Controller::aoIndex, 2);
    EXPECT_EQ(shadowEvents, 1);
}

TEST(RaceContract, TheCarsColliderLayers) {
    // The layers are written as plain numbers, so renumbering one in the controller fails here.
    EXPECT_EQ(CarGameplay_Controller::LAYER_COLLIDER_CAR_ENABLED, 7);
    EXPECT_EQ(CarGameplay_Controller::LAYER_COLLIDER_CAR_DISABLED, 8);
    EXPECT_EQ(CarGameplay_Controller::LAYER_COLLIDER_CAR_DEAD, 10);
}

}  // namespace
