// The tuning profile: what it writes into the race configurations, the settings defaults and the tutorial,
// what the remote record may change, and what it refuses.

#include "shell/game/AB_Config.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/JsonFields.h"
#include "race/gameplay/RaceGameplay_Config.h"
#include "race/gameplay/RaceGameplay_Manager_Tutorial.h"
#include "race/presentation/IRaceHud_Manager.h"
#include "race/inputs/RaceInputs_Config.h"
#include "race/race/Benchmark_Config.h"
#include "shell/general/SettingsData.h"
#include "tests/support/TestSupport.h"

namespace {

// The three configurations are plain members, so each test starts with fresh ones, and the static
// instance pointers only lend them to the code under test.
class AB_ConfigTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Benchmark_Config::instance = &benchmark;
        RaceGameplay_Config::instance = &gameplay;
        RaceInputs_Config::instance = &inputs;
    }
    void TearDown() override {
        // The pointers are cleared while the members still exist; left set, they would dangle into
        // the next test.
        Benchmark_Config::instance.reset();
        RaceGameplay_Config::instance.reset();
        RaceInputs_Config::instance.reset();
        // These statics outlive the fixture and ApplyData writes them, so each goes back to a
        // fixed value and no test sees the profile of the one before. The two
        // tutorial_ShowElements switches rest at different values, true for the tutorial mode and
        // false for the HUD.
        SettingsData::localDataGraphics.clear();
        SettingsData::default_GameplayInputMode = 0;
        SettingsData::default_AutomaticBrake = true;
        RaceGameplay_Manager_Tutorial::tutorial_ShowInputs = true;
        RaceGameplay_Manager_Tutorial::tutorial_ShowElements = true;
        IRaceHud_Manager::tutorial_ShowElements = false;
        EngineTest::TearDown();
    }
    Benchmark_Config benchmark;
    RaceGameplay_Config gameplay;
    RaceInputs_Config inputs;

    // A profile with every value moved off the targets' own values.
    static std::unique_ptr<AB_Config> Profile() {
        auto made = std::make_unique<AB_Config>();
        AB_Data& d = made->abData;
        // The list has to be sized before index 3 is written.
        // ApplyWritesEveryTargetAndLeavesTheOthersValues checks both the count of 6 and the value
        // inside.
        d.graphics.resize(6);
        d.graphics[3].targetFps = 45;
        d.benchmarkEnabled = true;
        d.minFps_A = 55;
        d.benchmarks.resize(3);
        d.benchmarks[2].ram = 6;
        d.stat_MaxSpeed = 310;
        d.stat_Health = 95;
        d.default_GameplayInputMode = GameplayInputMode::Accelerometer;
        d.default_AutomaticBrake = false;
        d.playerInputsWeight = 0.7f;
        d.classic_SteeringFallTimeMultiplier = 4;
        d.curveZone_StrongSteerInputValue = 0.9f;
        d.hold_SteeringFinalTimeMultiplier = 6;
        d.aiAssistanceWeight = 0.3f;
        d.nitroBoost_Force_Upgraded = 25;
        d.nitroAIMultiplier = 2.5f;
        d.crashDamage_Car_DamageMultiplier_NoCounter = 0.5f;
        d.wallCrashSpeedReduce = engine::AnimationCurve({{0, 1}, {1, 0.4f}});
        d.wallScrapeSpeedReductionPercent = 12;
        d.kestrixBrakeWeightNitro = 0.6f;
        // The two tutorial switches get opposite values, so a copy that mixed them up would fail.
        d.tutorial_ShowInputs = true;
        d.tutorial_ShowElements = false;
        return made;
    }
};

// Two target fields that the profile does not carry are changed first, so a target replaced as a
// whole, instead of field by field, would lose the 70 or the 4.
TEST_F(AB_ConfigTest, ApplyWritesEveryTargetAndLeavesTheOthersValues) {
    auto pOwned = Profile();
    AB_Config& p = *pOwned;
    inputs.accelerometer_MaxAngle = 70;  // not the profile's: stays
    gameplay.initialCountdownTime = 4;
    ASSERT_TRUE(p.ApplyData());
    struct Case {
        const char* what;
        // One type holds the bools, counts, integers and floats of the table. An int or a float
        // converts to double without loss, so the plain equality below is exact.
        double target, expected;
    };
    // The rows read the targets while the table is being built, so it has to stand after
    // ApplyData. Expected decimals with no exact binary form are written as double(0.7f), because
    // the float nearest to 0.7 is about 0.69999999 and differs from the double 0.7; 2.5 and 0.5
    // are exact and need no cast.
    const Case cases[] = {
        {"graphics presets", double(SettingsData::localDataGraphics.size()), 6},
        {"preset value", double(SettingsData::localDataGraphics[3].targetFps), 45},
        {"benchmark switch", double(benchmark.benchmarkEnabled), 1},
        {"benchmark threshold", double(benchmark.minFps_A), 55},
        {"benchmark tiers", double(benchmark.benchmarks.size()), 3},
        {"max speed", gameplay.stat_MaxSpeed, 310},
        {"health", gameplay.stat_Health, 95},
        {"default input mode", double(SettingsData::default_GameplayInputMode), 1},
        {"default brake", double(SettingsData::default_AutomaticBrake), 0},
        {"inputs weight", inputs.playerInputsWeight, double(0.7f)},
        {"classic fall", inputs.classic_SteeringFallTimeMultiplier, 4},
        {"curve zone strong", inputs.curveZone_StrongSteerInputValue, double(0.9f)},
        {"hold final", inputs.hold_SteeringFinalTimeMultiplier, 6},
        {"assistance", inputs.aiAssistanceWeight, double(0.3f)},
        {"nitro force", gameplay.nitroBoost_Force_Upgraded, 25},
        {"nitro computer", gameplay.nitroAIMultiplier, 2.5},
        {"crash multiplier", gameplay.crashDamage_Car_DamageMultiplier_NoCounter, 0.5},
        {"wall curve", double(gameplay.wallCrashSpeedReduce.length()), 2},
        {"wall scrape", gameplay.wallScrapeSpeedReductionPercent, 12},
        {"brake nitro", gameplay.kestrixBrakeWeightNitro, double(0.6f)},
        {"tutorial inputs", double(RaceGameplay_Manager_Tutorial::tutorial_ShowInputs), 1},
        {"tutorial elements", double(RaceGameplay_Manager_Tutorial::tutorial_ShowElements), 0},
        {"accelerometer angle, not the profile's", inputs.accelerometer_MaxAngle, 70},
        {"countdown, not the profile's", gameplay.initialCountdownTime, 4},
    };
    for (const Case& c : cases) EXPECT_EQ(c.target, c.expected) << c.what;

    // A settings record made after the profile takes its defaults.
    SettingsData s;
    // 1 is the number of GameplayInputMode::Accelerometer, which Profile() chose.
    EXPECT_EQ(s.gameplayInputMode, 1);
    EXPECT_FALSE(s.automaticBrake);
}

// One profile field feeds two separate statics. Both are first set to the opposite of the wanted
// value, so a write that is left out fails in either pass: for show = true they start false and
// must end true.
TEST_F(AB_ConfigTest, TheTutorialsElementsSwitchReachesTheTutorialModeAndTheHud) {
    for (bool show : {true, false}) {
        SCOPED_TRACE(show ? "shown" : "hidden");
        RaceGameplay_Manager_Tutorial::tutorial_ShowElements = !show;
        IRaceHud_Manager::tutorial_ShowElements = !show;
        AB_Config p;
        p.abData.tutorial_ShowElements = show;
        ASSERT_TRUE(p.ApplyData());
        EXPECT_EQ(RaceGameplay_Manager_Tutorial::tutorial_ShowElements, show);
        EXPECT_EQ(IRaceHud_Manager::tutorial_ShowElements, show);
    }
}

TEST_F(AB_ConfigTest, TheDefaultProfileGivesButtonsAndTheAutomaticBrake) {
    AB_Config p;
    ASSERT_TRUE(p.ApplyData());
    // A settings record copies the static defaults when it is constructed, so it is made only
    // after ApplyData.
    SettingsData s;
    EXPECT_EQ(s.gameplayInputMode, 0);
    EXPECT_TRUE(s.automaticBrake);
}

// The profile is compared as JSON, key by key: a key that the remote record also has must carry
// the remote value, any other key its earlier one. This relies on both types naming their shared
// fields alike.
TEST_F(AB_ConfigTest, SetDataChangesTheSevenRemoteFieldsOnly) {
    auto pOwned = Profile();
    AB_Config& p = *pOwned;
    // Set_Data changes abData in place, so the earlier state is kept as text.
    const std::string before = engine::ToJson(p.abData).dump();
    Remote_ABData remote;
    // The remote values differ from those in Profile(), for example 0.95 against 0.9 for the
    // strong steer and 0.4 against 0.6 for the nitro brake, so a field that is not copied shows
    // up.
    remote.curveZone_MaxSteerInputValue = 0.45f;
    remote.curveZone_WeakSteerInputValue = 0.65f;
    remote.curveZone_MediumSteerInputValue = 0.85f;
    remote.curveZone_StrongSteerInputValue = 0.95f;
    remote.aiAssistanceWeight = 0.25f;
    remote.kestrixBrakeWeight = 0.9f;
    remote.kestrixBrakeWeightNitro = 0.4f;
    inputs.playerInputsWeight = 0.1f;  // applied again from the profile
    ASSERT_TRUE(p.Set_Data(remote));
    engine::Json was = engine::Json::parse(before), now = engine::ToJson(p.abData);
    for (auto& [key, value] : now.items()) {
        if (engine::Json(engine::ToJson(remote)).contains(key))
            EXPECT_EQ(value, engine::ToJson(remote)[key]) << key;
        else
            EXPECT_EQ(value, was[key]) << key;
    }
    // The new values must reach the live configurations too, not just the stored profile.
    EXPECT_EQ(inputs.curveZone_MediumSteerInputValue, 0.85f);
    EXPECT_EQ(inputs.aiAssistanceWeight, 0.25f);
    EXPECT_EQ(gameplay.kestrixBrakeWeight, 0.9f);
    // The remote record has no such field. Its return from 0.1 to 0.7 shows that Set_Data applies
    // the whole profile again, not just the fields it received.
    EXPECT_EQ(inputs.playerInputsWeight, 0.7f);
}

// Refusal happens at two stages: FromRemote turns away text that does not fit, and Set_Data turns
// away a record whose numbers are not finite.
TEST_F(AB_ConfigTest, RemoteRecordsThatDoNotFitChangeNothing) {
    struct Case {
        const char* what;
        const char* json;
    };
    // The third row has six of the seven fields and lacks kestrixBrakeWeightNitro. The last row
    // has all seven, but 1e300 is a valid double far above the largest float, about 3.4e38.
    const Case cases[] = {
        {"not JSON", "curveZone"},
        {"a wrong type", R"({"curveZone_MaxSteerInputValue": "0.5"})"},
        {"a missing value", R"({"curveZone_MaxSteerInputValue": 0.5, "curveZone_WeakSteerInputValue": 0.6,
            "curveZone_MediumSteerInputValue": 0.8, "curveZone_StrongSteerInputValue": 1,
            "aiAssistanceWeight": 0.2, "kestrixBrakeWeight": 1})"},
        {"a number past float range",
         R"({"curveZone_MaxSteerInputValue": 1e300, "curveZone_WeakSteerInputValue": 0.6,
            "curveZone_MediumSteerInputValue": 0.8, "curveZone_StrongSteerInputValue": 1,
            "aiAssistanceWeight": 0.2, "kestrixBrakeWeight": 1, "kestrixBrakeWeightNitro": 0.5})"},
    };
    for (const Case& c : cases) EXPECT_FALSE(Remote_ABData::FromRemote(c.json)) << c.what;
    // All seven fields are present, whole numbers such as 1 are accepted for floats, and the
    // unknown key "extra" is ignored.
    auto good = Remote_ABData::FromRemote(
        R"({"curveZone_MaxSteerInputValue": 0.5, "curveZone_WeakSteerInputValue": 0.6,
        "curveZone_MediumSteerInputValue": 0.8, "curveZone_StrongSteerInputValue": 1, "aiAssistanceWeight": 0.2,
        "kestrixBrakeWeight": 1, "kestrixBrakeWeightNitro": 0.5, "extra": [1]})");
    ASSERT_TRUE(good);
    EXPECT_EQ(good->curveZone_MaxSteerInputValue, 0.5f);

    // A record built in code with a value that is not a number: refused, the profile stands.
    auto pOwned = Profile();
    AB_Config& p = *pOwned;
    const std::string before = engine::ToJson(p.abData).dump();
    // One bad field is enough to refuse the record, although the others keep their default values.
    for (float bad : {NAN, INFINITY, -INFINITY}) {
        Remote_ABData r;
        r.kestrixBrakeWeight = bad;
        EXPECT_FALSE(p.Set_Data(r));
        // The whole profile is compared, so a copy that stopped halfway would be noticed.
        EXPECT_EQ(engine::ToJson(p.abData).dump(), before);
    }
}

// ApplyData returns false when a target is absent, yet still writes the ones that are there: 310
// reaches the gameplay configuration and 55 the benchmark.
TEST_F(AB_ConfigTest, AMissingTargetIsPassedOverAndReported) {
    RaceInputs_Config::instance.reset();
    auto pOwned = Profile();
    AB_Config& p = *pOwned;
    testing_support::LogCapture log;
    EXPECT_FALSE(p.ApplyData());
    EXPECT_EQ(gameplay.stat_MaxSpeed, 310);
    EXPECT_EQ(benchmark.minFps_A, 55);
}

TEST_F(AB_ConfigTest, TheProfileReadsFromItsJsonForm) {
    auto pOwned = Profile();
    AB_Config& p = *pOwned;
    std::string error;
    auto back = AB_Config::FromJson(p.Return_JSON(), error);
    ASSERT_TRUE(back) << error;
    // Comparing the JSON forms covers all the serialised fields at once.
    EXPECT_EQ(engine::ToJson(back->abData), engine::ToJson(p.abData));
    // A field of the wrong type and a top level that is not an object are both refused.
    EXPECT_FALSE(AB_Config::FromJson(R"({"stat_MaxSpeed": "fast"})", error));
    EXPECT_FALSE(AB_Config::FromJson("[]", error));
}

}  // namespace
