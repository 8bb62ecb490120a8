// The mixer: group tree, exposed parameters in dB, lookups by name.
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include "engine/core/JsonFields.h"
#include "tests/support/TestSupport.h"

using namespace engine;

namespace {
// Supplies a small mixer setup, with music and effects groups and two groups below the effects,
// that most of the tests here build a mixer from. Parameters are set by their exposed names in
// decibels, and the tests read the result either back from the mixer or as the gain of a group. A
// group's gain takes in everything above it, so the tests change a parent and measure a child. The
// last test reads its settings from JSON to see how bad entries are dropped.
AudioMixerSettings GameLikeSettings() {
    AudioMixerSettings s;
    // Master is not listed, yet it is the root of the tree: a group without a parent lies directly
    // below it, as in "Master/SFX".
    s.groups = {{.name = "Music"},
                {.name = "SFX"},
                {.name = "HUD", .parent = "SFX"},
                {.name = "World", .parent = "SFX"}};
    // Each entry gives the exposed name, the group it acts on and the property it controls.
    s.exposedParameters = {{"Vol - Master", "Master", "Volume"},
                           {"Vol - SFX", "SFX", "Volume"},
                           {"Vol - HUD", "HUD", "Volume"},
                           {"Lowpass - SFX", "SFX", "Lowpass"}};
    return s;
}
}  // namespace

TEST(AudioMixerTest, ExposedParametersSetAndReadInDecibels) {
    auto mixer = AudioMixer::FromSettings(GameLikeSettings());
    // An odd starting value, so that the 0 read next must have come from the mixer.
    float v = 123;
    EXPECT_TRUE(mixer->GetFloat("Vol - SFX", v));
    EXPECT_FLOAT_EQ(v, 0);
    EXPECT_TRUE(mixer->SetFloat("Vol - SFX", -12));
    EXPECT_TRUE(mixer->GetFloat("Vol - SFX", v));
    EXPECT_FLOAT_EQ(v, -12);
    EXPECT_FALSE(mixer->SetFloat("vol - sfx", 0)) << "names are exact";
    EXPECT_FALSE(mixer->GetFloat("Nothing", v));
    EXPECT_FLOAT_EQ(v, -12) << "a failed read leaves the value alone";
}

TEST(AudioMixerTest, GroupGainMultipliesDownTheTree) {
    auto mixer = AudioMixer::FromSettings(GameLikeSettings());
    AudioMixerGroup* hud = mixer->FindMatchingGroups("HUD").at(0);
    // -6.0206 dB is a factor of 0.5. HUD lies below both Master and SFX and gets 0.5 * 0.5 = 0.25,
    // while Music lies below Master only and keeps 0.5.
    mixer->SetFloat("Vol - Master", -6.0206f);
    mixer->SetFloat("Vol - SFX", -6.0206f);
    EXPECT_NEAR(hud->EffectiveGain(), 0.25f, 1e-4);
    // As a plain formula -80 dB would be 0.0001, so the exact 0 has to come from treating that
    // level as off.
    mixer->SetFloat("Vol - HUD", -80);
    EXPECT_EQ(hud->EffectiveGain(), 0) << "-80 dB is silence";
    EXPECT_NEAR(mixer->FindMatchingGroups("Music").at(0)->EffectiveGain(), 0.5f, 1e-4);
}

TEST(AudioMixerTest, LowpassLevelBlendsFromDryToFiltered) {
    AudioMixerSettings s = GameLikeSettings();
    // Index 1 is SFX in the list above. The filter sits on SFX, but it is measured on HUD, which
    // must inherit it.
    s.groups[1].lowpassCutoff = 1000;
    auto mixer = AudioMixer::FromSettings(s);
    AudioMixerGroup* hud = mixer->FindMatchingGroups("HUD").at(0);
    EXPECT_FLOAT_EQ(hud->EffectiveHighGain(), 1) << "bypassed at -80 dB";
    mixer->SetFloat("Lowpass - SFX", 0);
    // A first-order filter passes 1 / sqrt(1 + (5 / 1)²) = 0.196 at five times its corner
    // frequency. Low frequencies pass in full, as the next check shows.
    EXPECT_NEAR(hud->EffectiveHighGain(), 0.196f, 0.01f) << "a 1 kHz corner, heard at 5 kHz";
    EXPECT_FLOAT_EQ(hud->EffectiveLowGain(), 1);
}

TEST(AudioMixerTest, GroupsAreFoundByWholeNamesAlongThePath) {
    auto mixer = AudioMixer::FromSettings(GameLikeSettings());
    struct Case {
        const char* query;
        std::vector<std::string> paths;
    };
    std::vector<Case> cases = {
        {"SFX", {"Master/SFX"}},
        {"HUD", {"Master/SFX/HUD"}},
        {"SFX/World", {"Master/SFX/World"}},
        {"Master", {"Master"}},
        {"FX", {}},
        {"", {}},
    };
    // A query matches whole path segments, so "FX" does not find SFX. It may start partway down,
    // as "SFX/World" does, and "SFX" alone does not bring in the groups below it.
    for (const Case& c : cases) {
        std::vector<std::string> got;
        for (auto* g : mixer->FindMatchingGroups(c.query)) got.push_back(g->path());
        EXPECT_EQ(got, c.paths) << c.query;
    }
}

TEST(AudioMixerTest, SettingsFromJsonLeaveOutWhatDoesNotFit) {
    testing_support::LogCapture log;
    // Three entries do not fit: a group whose parent is not declared, a second parameter with a
    // name already taken, and a parameter with the target "Pan". Reading the settings still
    // succeeds.
    auto j = ParseJson(
        R"({"name": "Game", "groups": [{"name": "SFX", "volume": -3}, {"name": "Orphan", "parent": "Nope"}],
        "exposedParameters": [{"name": "Vol - SFX", "group": "SFX"}, {"name": "Vol - SFX", "group": "Master"},
                              {"name": "Bad", "group": "SFX", "target": "Pan"}]})");
    ASSERT_TRUE(j);
    AudioMixerSettings s;
    ASSERT_TRUE(FromJson(*j, s));
    auto mixer = AudioMixer::FromSettings(s);
    EXPECT_EQ(mixer->groups().size(), 2u);
    float v = 0;
    EXPECT_TRUE(mixer->GetFloat("Vol - SFX", v));
    // The first of the two entries named "Vol - SFX" wins. It reads the -3 given to SFX, where the
    // second would have read the level of Master.
    EXPECT_FLOAT_EQ(v, -3);
    EXPECT_FALSE(mixer->GetFloat("Bad", v));
    EXPECT_EQ(log.Count("left out"), 2);
    EXPECT_TRUE(log.Contains("Orphan"));
}
