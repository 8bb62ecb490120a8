// The race runner's command line and the seeded race set-ups it builds on the default worlds.
#include <gtest/gtest.h>

#include <set>

#include "apps/race_runner/MemoryCheck.h"
#include "apps/race_runner/RaceRunnerOptions.h"
#include "apps/race_runner/RaceSetupBuilder.h"

namespace {
// If the source does not load, the expectation names the world and std::get then throws
// std::bad_variant_access, which ends the test instead of going on with an empty world.
WorldSource World(const std::string& name) {
    auto source = WorldGenerator::LoadSource(std::string(GAME_CONTENT_DIR) + "/worlds/" + name + ".json");
    EXPECT_TRUE(std::holds_alternative<WorldSource>(source)) << name;
    return std::get<WorldSource>(source);
}

// Everything the builder chooses, as one line.
std::string Summary(const RaceInitializeData& d) {
    // The same-seed test sees only the fields joined here; a difference in any other field goes
    // unnoticed by it.
    std::string s = d.world + "|" + d.climate + "|" + std::to_string(d.targetStars);
    // Directions are read by track index, so inverse must be at least as long as tracks. They are
    // stored as uint8_t, and to_string prints them as the numbers 0 or 1.
    for (size_t i = 0; i < d.tracks.size(); ++i)
        s += "|" + std::to_string(d.tracks[i]) + ":" + std::to_string(d.inverse[i]);
    for (auto& c : d.carData)
        s += "|" + c.carName + c.element + std::to_string(c.power) + std::to_string(c.statMaxSpeed) +
             std::to_string(c.statAcceleration) + std::to_string(c.targetPos) +
             std::to_string(c.activeSkillA.skillLevel);
    return s;
}

RaceInitializeData Build(const RaceRunnerOptions& o) {
    // The world is settled first, from the named one or else from the seed, because the builder
    // needs that world's source to choose tracks and climate from.
    auto built = RaceSetupBuilder::Build(o, World(RaceSetupBuilder::Return_World(o)));
    EXPECT_TRUE(std::holds_alternative<RaceInitializeData>(built));
    return std::get<RaceInitializeData>(built);
}
}  // namespace

TEST(RaceRunnerOptions, ReadsEveryOptionAndRefusesBadOnes) {
    std::string error;
    // A dot separates the tracks of a chain, so "2.0" is track 2 followed by track 0 and not a
    // decimal number. The order is kept. Direction flags may be parted by a comma.
    auto o = RaceRunnerOptions::Parse(
        {"--seed", "42", "--world", "desert", "--tracks", "2.0", "--inverse", "1,0", "--climate", "Night",
         "--mode", "TimeAttack", "--races", "3", "--quit-after", "2", "--memory-check"},
        error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->seed, 42u);
    EXPECT_EQ(o->world, "desert");
    EXPECT_EQ(o->tracks, (std::vector<int>{2, 0}));
    EXPECT_EQ(o->inverse, (std::vector<bool>{true, false}));
    EXPECT_EQ(o->climate, "Night");
    EXPECT_EQ(o->mode, "TimeAttack");
    EXPECT_EQ(o->races, 3);
    EXPECT_EQ(o->quitAfter, 2);
    EXPECT_TRUE(o->memoryCheck);

    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // Each message is a fragment looked for inside the error, so the wording around it may change.
    // "1..2" has an empty track between its dots, "-1" must not wrap round to a large unsigned
    // seed, and "0.1" with one flag is two tracks with one direction. Tutorial is listed twice to
    // check two parts of the same message.
    const Case bad[] = {{{"--seed"}, "missing value"},
                        {{"--seed", "x"}, "bad value for --seed"},
                        {{"--seed", "-1"}, "bad value for --seed"},
                        {{"--races", "0"}, "bad value for --races"},
                        {{"--quit-after", "0"}, "bad value for --quit-after"},
                        {{"--tracks", "1..2"}, "bad value for --tracks"},
                        {{"--inverse", "2"}, "bad value for --inverse"},
                        {{"--tracks", "0.1", "--inverse", "1"}, "one flag per track"},
                        {{"--inverse", "1.0"}, "without --tracks takes one flag"},
                        {{"--world", "moon"}, "worlds: city, coast, desert, snowy, tropical"},
                        {{"--mode", "Tutorial"}, "needs the race HUD"},
                        {{"--mode", "Tutorial"}, "modes it runs: Race, Loop, RaceTower, Replay, TimeAttack"},
                        {{"--mode", "Drag"}, "modes: Race, Loop, RaceTower, Replay, TimeAttack"},
                        {{"--fast", "1"}, "unknown option"}};
    for (const Case& c : bad) {
        // Cleared for each case, so a message left by the case before cannot satisfy the search
        // below.
        error.clear();
        EXPECT_FALSE(RaceRunnerOptions::Parse(c.args, error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST(RaceSetupBuilder, SameSeedSameRaceAndSeedsSpreadOverWorlds) {
    // Only the seed is set, which leaves the world, the tracks and the rest to the builder.
    RaceRunnerOptions o;
    std::set<std::string> worlds;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        o.seed = seed;
        // Two builds from the same options show up any state the builder might carry over from one
        // call to the next.
        RaceInitializeData a = Build(o), b = Build(o);
        EXPECT_EQ(Summary(a), Summary(b)) << seed;
        worlds.insert(a.world);
        ASSERT_EQ(a.carData.size(), 8u);
        EXPECT_TRUE(a.carData[0].player);
        EXPECT_EQ(a.inverse.size(), a.tracks.size());
        EXPECT_GE(a.tracks.size(), 1u);
        EXPECT_LE(a.tracks.size(), 2u);
        EXPECT_EQ(a.carData[3].activeSkillA.skillKey, "Nitro");
    }
    // The seeds are fixed, so this gives the same answer on each run, but a change in how the
    // builder draws the world can alter which worlds the 40 seeds reach.
    EXPECT_EQ(worlds.size(), 5u);
}

// One direction flag without a named chain sets every track of the chain the seed picks, one track or two,
// and leaves the seed's other choices as they were.
TEST(RaceSetupBuilder, OneDirectionFlagCoversTheSeedsWholeChain) {
    std::string error;
    // Counts chains of two over both flags, so a seed that picks two tracks adds two. Were it to
    // stay 0, the test would have shown nothing about a flag covering more than one track.
    int twoTrackChains = 0;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        for (const char* flag : {"0", "1"}) {
            auto o = RaceRunnerOptions::Parse(
                {"--seed", std::to_string(seed), "--world", "desert", "--inverse", flag}, error);
            ASSERT_TRUE(o) << error;
            RaceInitializeData d = Build(*o);
            ASSERT_EQ(d.inverse.size(), d.tracks.size()) << seed;
            for (uint8_t inverse : d.inverse) EXPECT_EQ(inverse, flag[0] == '1' ? 1 : 0) << seed;
            twoTrackChains += d.tracks.size() == 2;
            // The same options without the flag. If the flag changed how many random numbers are
            // drawn, the tracks, the climate or the power of car 5 could come out differently.
            RaceRunnerOptions plain = *o;
            plain.inverse.clear();
            RaceInitializeData free = Build(plain);
            EXPECT_EQ(free.tracks, d.tracks) << seed;
            EXPECT_EQ(free.climate, d.climate) << seed;
            EXPECT_EQ(free.carData[5].power, d.carData[5].power) << seed;
        }
    }
    EXPECT_GT(twoTrackChains, 0);
}

TEST(RaceSetupBuilder, NamedChoicesWinAndUnknownOnesAreRefused) {
    RaceRunnerOptions o;
    o.world = "coast";
    // A chain in falling order shows that the builder keeps the order given and does not sort it.
    o.tracks = {2, 1};
    o.inverse = {true, true};
    o.climate = "Sunset";
    RaceInitializeData d = Build(o);
    EXPECT_EQ(d.world, "coast");
    EXPECT_EQ(d.tracks, (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(d.inverse, (std::vector<uint8_t>{1, 1}));
    EXPECT_EQ(d.climate, "Sunset");

    // Each case has one wrong choice: track 9 comes with a climate that was accepted above, and
    // Hail comes without tracks, so the seed picks them.
    struct Case {
        std::vector<int> tracks;
        const char* climate;
        const char* message;
    } refused[] = {
        {{9}, "Sunset", "world coast has no track 9; its tracks: 0, 1, 2"},
        {{}, "Hail", "world coast has no climate Hail; its climates: "},
    };
    for (const Case& c : refused) {
        o.tracks = c.tracks;
        // The two flags set above belong to a chain of two and would not fit these track lists.
        o.inverse.clear();
        o.climate = c.climate;
        auto built = RaceSetupBuilder::Build(o, World("coast"));
        ASSERT_TRUE(std::holds_alternative<std::string>(built)) << c.message;
        EXPECT_NE(std::get<std::string>(built).find(c.message), std::string::npos)
            << std::get<std::string>(built);
    }
}

TEST(MemoryCheck, ComparesTheLastRaceWithAWarmedUpRaceOnTheSameWorld) {
    struct Case {
        const char* label;
        std::vector<std::pair<std::string, size_t>> races;
        bool fault;
        const char* summary;
    };
    using R = std::vector<std::pair<std::string, size_t>>;
    // Four races, the whole warm-up. The city heap grows here from 100 to 400 bytes, and that must
    // not count as a fault.
    const R warmUp = {{"city", 100}, {"city", 300}, {"coast", 500}, {"city", 400}};
    // Puts the given races after the warm-up, so the first of them is race 5.
    auto with = [&](R more) {
        R all = warmUp;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    // The last race is measured against a counted race on its world. From 1000 bytes, 1040 is 4 %
    // more and passes, while 1060 is 6 % more and is a fault; 500 is a drop and passes. The 40
    // bytes print as 0.00 MB, so the percentage carries the check.
    const Case cases[] = {
        {"flat", with({{"city", 1000}, {"coast", 2000}, {"city", 1040}}), false,
         "after race 7: 0.00 MB (+4.0 %)"},
        {"grows", with({{"city", 1000}, {"coast", 2000}, {"city", 1060}}), true, "heap after race 5 (city)"},
        {"shrinks", with({{"city", 1000}, {"city", 500}}), false, "(-50.0 %)"},
        // A bigger world's bundles after a smaller one's are no growth: only one world's races compare.
        {"other world", with({{"city", 1000}, {"coast", 2000}}), false, "no two races"},
        {"warm-up only", warmUp, false, "no two races"},
        {"the warm-up never compares", with({{"city", 2000}}), false, "no two races"},
    };
    for (const Case& c : cases) {
        // A new check for each case, because the warm-up and the race numbers count from its first
        // Add.
        MemoryCheck check;
        for (auto& [world, bytes] : c.races) check.Add(world, bytes);
        EXPECT_EQ(!check.Fault().empty(), c.fault) << c.label << ": " << check.Summary();
        EXPECT_NE(check.Summary().find(c.summary), std::string::npos) << c.label << ": " << check.Summary();
    }
}
