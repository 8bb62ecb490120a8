// The settings record: what a new record holds with and without a graphics preset, the benchmark's result,
// and what it copies into the race-wide settings.

#include "shell/general/SettingsData.h"

#include <gtest/gtest.h>

#include <limits>

#include "race/general/RaceInputFeedbackData.h"
#include "tests/support/TestSupport.h"
#include "toolkit/debuglog/LocalData_System.h"

namespace {

// Six presets that differ enough to tell which one was applied. Preset i has 30 + 6i frames per
// second, so preset 2 has 42 and preset 5 has 60. The switches come on at different levels: preset
// 2 has post-processing and bloom but no vignette, motion blur, sun shafts or depth of field.
std::vector<LocalData_Graphics> Presets() {
    std::vector<LocalData_Graphics> presets;
    for (int i = 0; i < 6; ++i) {
        LocalData_Graphics g;
        g.label = "preset " + std::to_string(i);
        g.targetFps = 30 + 6 * i;
        g.qualityLevel = i;
        g.resolutionScaler = 0.5f + 0.1f * i;
        g.shadowActive = i % 3;
        g.ppActive = i > 0;
        g.motionBlur = i > 3;
        g.bloom = i > 1;
        g.shunshafts = i > 4;
        g.vignette = i > 2;
        g.depthOfField = i == 5;
        presets.push_back(g);
    }
    return presets;
}

class SettingsDataTest : public testing_support::EngineTest {
protected:
    // Presets, callbacks and input defaults are static and are read when a record is constructed,
    // so values left here would change the new records of later tests.
    void TearDown() override {
        SettingsData::instance.reset();
        SettingsData::localDataGraphics.clear();
        SettingsData::return_DoBenchmark.Clear();
        SettingsData::return_TargetGraphicsLevel.Clear();
        SettingsData::default_GameplayInputMode = 0;
        SettingsData::default_AutomaticBrake = true;
        EngineTest::TearDown();
    }
};

// Without a benchmark the highest index, 5, is taken and the target of 3 is ignored; with one, the
// target itself becomes the index. If that index names no loaded preset, it is still kept, but the
// other values are the built-in ones.
TEST_F(SettingsDataTest, ANewRecordTakesThePresetTheBenchmarkPointsAt) {
    struct Case {
        const char* what;
        bool presets, doBenchmark;
        int target;
        int expectedIndex;
        bool fromPreset;
    };
    const Case cases[] = {
        {"no benchmark: the top preset", true, false, 3, 5, true},
        {"benchmarked device: its tier's preset", true, true, 2, 2, true},
        {"benchmarked VeryLow device", true, true, 0, 0, true},
        {"no presets loaded", false, false, 0, 5, false},
        {"the benchmark names no preset", true, true, -1, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SettingsData::localDataGraphics = c.presets ? Presets() : std::vector<LocalData_Graphics>{};
        // The callbacks hold copies of the case's values, so they do not depend on the loop
        // variable once this pass is over.
        SettingsData::return_DoBenchmark.Set([doIt = c.doBenchmark] { return doIt; });
        SettingsData::return_TargetGraphicsLevel.Set([t = c.target] { return t; });
        // Has to come after the presets and both callbacks are set, because the constructor is
        // what reads them.
        SettingsData s;
        EXPECT_EQ(s.graphicsIndex, c.expectedIndex);
        // Taking a preset at construction does not count as a benchmark result; that stays at -1
        // until Set_BenchmarkQuality is called.
        EXPECT_EQ(s.Return_QualitySetByBenchmark(), -1);
        if (c.fromPreset) {
            const LocalData_Graphics& p =
                SettingsData::localDataGraphics[static_cast<size_t>(c.expectedIndex)];
            EXPECT_EQ(s.targetFps, p.targetFps);
            EXPECT_EQ(s.qualityLevel, p.qualityLevel);
            EXPECT_EQ(s.resolutionScaler, p.resolutionScaler);
            EXPECT_EQ(s.shadowActive, p.shadowActive);
            // Both lists name the switches in the same order, so a single comparison covers all
            // six.
            EXPECT_EQ((std::vector<bool>{s.ppActive, s.motionBlur, s.bloom, s.shunshafts, s.vignette,
                                         s.depthOfField}),
                      (std::vector<bool>{p.ppActive, p.motionBlur, p.bloom, p.shunshafts, p.vignette,
                                         p.depthOfField}));
        } else {
            // The built-in values: 30 frames per second, quality 3, scale 0.7, no shadows and all
            // the effects on. None of the six presets has this combination.
            EXPECT_EQ(s.targetFps, 30);
            EXPECT_EQ(s.qualityLevel, 3);
            EXPECT_FLOAT_EQ(s.resolutionScaler, 0.7f);
            EXPECT_EQ(s.shadowActive, 0);
            EXPECT_TRUE(s.ppActive && s.motionBlur && s.bloom && s.shunshafts && s.vignette &&
                        s.depthOfField);
        }
        // The particles start off on a device with a preset, until the player turns them on.
        EXPECT_EQ(s.carParticlesActive, !c.fromPreset);
        EXPECT_EQ(s.worldParticlesActive, !c.fromPreset);
        EXPECT_EQ(s.cameraParticlesActive, !c.fromPreset);
    }
}

TEST_F(SettingsDataTest, ANewRecordTakesTheProfilesInputDefaults) {
    struct Case {
        int mode;
        bool brake;
    };
    // The second case differs from the first in both values, so a constructor that ignored the
    // static defaults would fail one of the two.
    for (const Case c : {Case{0, true}, Case{1, false}}) {
        SettingsData::default_GameplayInputMode = c.mode;
        SettingsData::default_AutomaticBrake = c.brake;
        SettingsData s;
        EXPECT_EQ(s.gameplayInputMode, c.mode);
        EXPECT_EQ(s.automaticBrake, c.brake);
        EXPECT_EQ(s.timeScale, 1);
        EXPECT_FALSE(s.debugMode || s.debugUI || s.visualizeTrackGuideLine || s.showElementInRace);
    }
}

TEST_F(SettingsDataTest, TheBenchmarksResultIsKeptEvenWhenItIsVeryLow) {
    SettingsData::localDataGraphics = Presets();
    struct Case {
        int quality;
        int expectedResult;
        int expectedFps;
    };
    // The cases share one record, so their order counts. Quality 1 gives 30 + 6 = 36 frames per
    // second and quality 5 gives 60, and the last case expects 60 because it follows quality 5.
    const Case cases[] = {{0, 0, 30}, {1, 1, 36}, {5, 5, 60}, {-1, -1, 60}};
    SettingsData s;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quality);
        s.Set_BenchmarkQuality(c.quality);
        EXPECT_EQ(s.graphicsIndex, c.quality);
        // A result of 0 must come back as 0, because -1 is the answer for no result.
        EXPECT_EQ(s.Return_QualitySetByBenchmark(), c.expectedResult);
        EXPECT_EQ(s.targetFps, c.expectedFps);  // −1 applies no preset: the last one stays
    }
}

TEST_F(SettingsDataTest, CopyToRaceWritesTheRaceRecordAndForcesItsTwoRaceOnlySwitchesOff) {
    // CopyToRace takes its values from the shared instance, so the instance must exist before the
    // call.
    SettingsData::instance = std::make_unique<SettingsData>();
    SettingsData& s = *SettingsData::instance;
    s.language = "Italian";
    s.gameplayInputMode = 1;
    s.timeScale = 3;
    s.automaticBrake = false;
    s.showUi = false;
    s.volSfx = 0.3f;
    s.targetFps = 45;
    s.resolutionScaler = 0.9f;
    s.shadowActive = 2;
    s.shunshafts = false;
    s.debugUI = true;
    s.gameRaceHud = false;
    s.gameRaceAudioWorld = false;
    s.visualizeTrackGuideLine = true;
    s.showElementInRace = true;
    // All four start as true, which makes both outcomes visible: the last two must be forced to
    // false and the first two must stay as they are.
    RaceInputFeedbackData::showFPS = true;
    RaceInputFeedbackData::inputAutoAi = true;
    RaceInputFeedbackData::visualizeTrackGuideLine = true;
    RaceInputFeedbackData::showElementInRace = true;
    SettingsData::CopyToRace();
    using R = RaceInputFeedbackData;
    struct Case {
        const char* field;
        // Switches, whole numbers and floats share one column because a double holds each of them
        // exactly. The expected fractions are written as double(0.3f), since a plain 0.3 is a
        // different number from the float.
        double race, expected;
    };
    const Case cases[] = {
        {"gameplayInputMode", double(R::gameplayInputMode), 1},
        {"timeScale", double(R::timeScale), 3},
        {"automaticBrake", double(R::automaticBrake), 0},
        {"showUi", double(R::showUi), 0},
        {"volSfx", double(R::volSfx), double(0.3f)},
        {"targetFps", double(R::targetFps), 45},
        {"resolutionScaler", double(R::resolutionScaler), double(0.9f)},
        {"shadowActive", double(R::shadowActive), 2},
        {"sunshafts from shunshafts", double(R::sunshafts), 0},
        {"debugUI", double(R::debugUI), 1},
        {"gameRaceHud", double(R::gameRaceHud), 0},
        {"gameRaceAudioWorld", double(R::gameRaceAudioWorld), 0},
        {"gameRaceCamera", double(R::gameRaceCamera), 1},
        {"visualizeTrackGuideLine, whatever the settings", double(R::visualizeTrackGuideLine), 0},
        {"showElementInRace, whatever the settings", double(R::showElementInRace), 0},
        {"showFPS, left alone", double(R::showFPS), 1},
        {"inputAutoAi, left alone", double(R::inputAutoAi), 1},
    };
    for (const Case& c : cases) EXPECT_EQ(c.race, c.expected) << c.field;
    EXPECT_EQ(R::language, "Italian");
    // CopyToRace does not touch these two static switches, so the test puts them back itself.
    RaceInputFeedbackData::showFPS = false;
    RaceInputFeedbackData::inputAutoAi = false;
}

// Values that cannot be used go back to their defaults rather than to the nearest limit: a scale
// of -1 becomes 0.7 and a music volume of 7 becomes 1.
TEST_F(SettingsDataTest, DamagedValuesAreResetOnLoad) {
    SettingsData bad;
    // Every ordered comparison with NaN is false, so a check that merely asks whether the volume
    // is below 0 or above 1 would let it through.
    bad.volMaster = std::numeric_limits<float>::quiet_NaN();
    bad.volMusic = 7;
    bad.resolutionScaler = -1;
    bad.timeScale = 0;
    // A valid value among the damaged ones has to survive, which shows that the repair works field
    // by field and does not replace the whole record.
    bad.volHud = 0.5f;
    ASSERT_TRUE(LocalData_System::Save_Local(bad, SettingsData::kFileName));
    SettingsData::Load();
    const SettingsData& s = *SettingsData::instance;
    EXPECT_EQ(s.volMaster, 1);
    EXPECT_EQ(s.volMusic, 1);
    EXPECT_EQ(s.volHud, 0.5f);
    EXPECT_FLOAT_EQ(s.resolutionScaler, 0.7f);
    EXPECT_EQ(s.timeScale, 1);
}

}  // namespace
