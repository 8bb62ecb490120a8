// The economy: upgrade costs and race rewards, the world picks after seeding, the progress rules the meta
// game applies, and the remote records read by the rules for outside records.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/Random.h"
#include "meta/data/MetaConfigData.h"
#include "meta/data/Meta_Config.h"
#include "meta/data/ServerData.h"
#include "shell/general/MetaData.h"
#include "tests/support/TestSupport.h"

namespace {

// Values not set here keep the defaults of Meta_Config, and tests rely on them: the costs, the
// rewards and an ad cadence of 2. The object stays at one address on the heap, so a test can point
// Meta_Config::instance at it.
std::unique_ptr<Meta_Config> Economy() {
    auto made = std::make_unique<Meta_Config>();
    Meta_Config& c = *made;
    c.carTier = {"gomi", "acunanx", "pahuanyra", "feributef8"};
    c.worldPerTier = {"coast", "city", "desert", "snowy", "tropical"};
    for (const char* w : {"coast", "city", "desert", "snowy", "tropical"})
        c.worldData.push_back(WorldData{w, 0, 2, {"Sunny", "Night", "Rainy", "Sunset"}});
    c.enemyTierPowerDifference = {0, 8, 16, 24, 32};
    c.statUpgradePerTier = {2, 3, 4, 4};
    return made;
}

// The economy's look-ups read the player's tiers, stats and race number from MetaData::instance,
// so every test gets a new record and drops it before the engine is torn down.
class EconomyTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        MetaData::instance = std::make_unique<MetaData>();
    }
    void TearDown() override {
        MetaData::instance.reset();
        EngineTest::TearDown();
    }
};

// A cost is the tier raised to an exponent, times the base coins, times the level's factor. The
// rows agree with base 100, exponent 1.25 and factors 1, 1.25, 1.5 and 1.8: tier 2 at level 1
// gives 2.378 × 100 × 1.25 = 297.3, so 297. Levels outside the factor table take its nearest end.
TEST_F(EconomyTest, UpgradeCostsRoundHalvesToEven) {
    auto cOwned = Economy();
    const Meta_Config& c = *cOwned;
    struct Case {
        float tier;
        int level;
        int expected;
    };
    const Case cases[] = {
        {1, 0, 100},  {1, 1, 125}, {1, 2, 150}, {1, 3, 180}, {2, 0, 238},  {2, 1, 297}, {2, 2, 357},
        {2, 3, 428},  {4, 0, 566}, {4, 1, 707}, {4, 2, 849}, {4, 3, 1018}, {1, 9, 180},  // a level past the
                                                                                         // factors costs the
                                                                                         // last factor's
                                                                                         // price
        {1, -1, 100},
    };
    for (const Case& x : cases)
        EXPECT_EQ(c.Return_Cost(x.tier, x.level), x.expected) << x.tier << " " << x.level;

    struct Half {
        float factor;
        int expected;
    };
    auto halvesOwned = Economy();
    Meta_Config& halves = *halvesOwned;
    // With base, exponent and tier all 1 the cost is the factor itself, so the rows show the
    // rounding alone. These halves are exact in a float: 2.5 goes to 2 and 3.5 to 4, each to its
    // even neighbour.
    halves.baseCoins = 1;
    halves.expTier = 1;
    for (const Half h : {Half{2.5f, 2}, Half{3.5f, 4}, Half{-2.5f, -2}, Half{0.5f, 0}, Half{1.5f, 2}}) {
        halves.levelFactor = {h.factor};
        EXPECT_EQ(halves.Return_Cost(1, 0), h.expected) << h.factor;
    }
}

// Rewards fall in equal steps from the winner's to a fifth of it. In tier 1 with eight cars the
// step is (400 − 80) / 7 = 45.71, so third place gets 308.57, paid as 308: fractions are cut off
// here, not rounded as in the costs.
TEST_F(EconomyTest, RewardsRunFromTheWinnersToAFifthOfThem) {
    auto cOwned = Economy();
    const Meta_Config& c = *cOwned;
    struct Case {
        float tier;
        int position, cars, expected;
    };
    const Case
        cases[] =
            {
                {1, 1, 8, 400}, {1, 2, 8, 354}, {1, 3, 8, 308}, {1, 4, 8, 262}, {1, 5, 8, 217},
                {1, 6, 8, 171}, {1, 7, 8, 125}, {1, 8, 8, 80},  {2, 1, 8, 648}, {2, 2, 8, 573},
                {2, 3, 8, 499}, {2, 4, 8, 425}, {2, 5, 8, 351}, {2, 6, 8, 277}, {2, 7, 8, 203},
                {2, 8, 8, 129}, {1, 9, 8, 80},  // past the last place: the last's reward
                {1, 0, 8, 400},                 // before the first: the winner's
                {1, 1, 1, 400},                 // one car: the winner's, not 0 / 0
                {2, 1, 0, 648},
            };
    for (const Case& x : cases)
        EXPECT_EQ(c.Return_Reward(x.tier, x.position, x.cars), x.expected)
            << x.tier << " " << x.position << "/" << x.cars;
}

// Two callers that share no state agree on a race's track, direction and climate because both seed
// from the race number and then draw in the same order. An added or moved draw in one of them
// would make the preview differ from the race.
TEST_F(EconomyTest, ReseededPicksRepeatForTwoCallersDrawingInTheSameOrder) {
    auto cOwned = Economy();
    Meta_Config& c = *cOwned;
    Meta_Config::instance = &c;
    MetaData::instance->race = 17;
    auto pick = [&] {
        // Race 17 seeds with 1700. Seeding again on each call wipes out whatever was drawn in
        // between.
        engine::Random::InitState(MetaData::instance->race * 100);
        const WorldData* w = c.WorldData();
        // C++ leaves the order of these three arguments open, but both picks run this same lambda,
        // so they draw alike. Index 9 lies past the four climates, which makes the climate a
        // random draw too.
        return std::make_tuple(w->Return_RandomTrack(), w->Return_RandomInverse(),
                               w->Return_ForcedClimate(9));
    };
    const auto raceBuilder = pick();
    engine::Random::Range(0, 100);  // the menu drew something else in between
    const auto mainMenuPreview = pick();
    EXPECT_EQ(raceBuilder, mainMenuPreview);
    MetaData::instance->race = 18;
    std::set<std::tuple<int, bool, std::string>> picks;
    for (int race = 1; race < 60; ++race) {
        MetaData::instance->race = race;
        picks.insert(pick());
    }
    // Three tracks, two directions and four climates allow 24 combinations; 59 races must reach
    // more than ten, so neighbouring seeds do not keep giving the same pick.
    EXPECT_GT(picks.size(), 10u);
    // The instance refers to this test's own economy, so it is cleared before that object is
    // destroyed.
    Meta_Config::instance.reset();
}

TEST_F(EconomyTest, RandomTracksReachBothEndsAndForcedClimatesFallBackToRandom) {
    WorldData w{"city", 1, 4, {"Sunny", "Night"}};
    std::set<int> tracks;
    std::set<std::string> climates;
    // A fixed seed makes the 400 draws the same on every run, so the sets below cannot vary by
    // chance.
    engine::Random::InitState(5);
    for (int i = 0; i < 400; ++i) {
        tracks.insert(w.Return_RandomTrack());
        climates.insert(w.Return_ForcedClimate(2));  // the index equals the count: a random climate
    }
    EXPECT_EQ(tracks, (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(climates, (std::set<std::string>{"Sunny", "Night"}));
    EXPECT_EQ(w.Return_ForcedClimate(1), "Night");
    // A maximum below the minimum yields the minimum instead of drawing from a reversed range.
    EXPECT_EQ((WorldData{"empty", 3, 1, {}}).Return_RandomTrack(), 3);
    EXPECT_EQ((WorldData{"empty", 3, 1, {}}).Return_RandomClimate(), "");
}

// Tiers count from 1, and values outside a table are held at its ends: car tier 9 gives the fourth
// car, tier 0 the first. The middle row shows which tier drives what: the enemy difference of 8
// follows world tier 2, while the 4 slots follow car tier 3.
TEST_F(EconomyTest, TierLookUpsHoldDamagedAndFutureTiersInsideTheTables) {
    auto cOwned = Economy();
    const Meta_Config& c = *cOwned;
    struct Case {
        const char* what;
        int carTier, worldTier;
        const char* car;
        const char* world;
        int enemy, slots;
    };
    const Case cases[] = {
        {"first tiers", 1, 1, "gomi", "coast", 0, 2},
        {"middle", 3, 2, "pahuanyra", "city", 8, 4},
        {"a later economy's tiers", 9, 7, "feributef8", "tropical", 32, 4},
        {"tier 0", 0, 0, "gomi", "coast", 0, 2},
    };
    for (const Case& x : cases) {
        SCOPED_TRACE(x.what);
        MetaData::instance->carTier = x.carTier;
        MetaData::instance->worldTier = x.worldTier;
        EXPECT_EQ(c.CarName(), x.car);
        EXPECT_EQ(c.World(), x.world);
        ASSERT_NE(c.WorldData(), nullptr);
        EXPECT_EQ(c.WorldData()->worldName, x.world);
        EXPECT_EQ(c.Return_EnemyPowerDifference(), x.enemy);
        EXPECT_EQ(c.Return_CarTierStatSlots(), x.slots);
    }
    // With empty tables there is no end to hold to, so the look-ups return an empty name, a null
    // world and zero slots.
    const Meta_Config empty;
    EXPECT_EQ(empty.CarName(), "");
    EXPECT_EQ(empty.WorldData(), nullptr);
    EXPECT_EQ(empty.Return_CarTierStatSlots(), 0);
}

TEST_F(EconomyTest, AMaxedCarMovesTheTiersAsTheMetaGameDoes) {
    auto cOwned = Economy();
    const Meta_Config& c = *cOwned;
    MetaData& m = *MetaData::instance;
    EXPECT_FALSE(c.Return_CarMaxed());
    // Tier 1 has 2 slots for each of the four stats, so 8 increases fill the car.
    for (int stat = 0; stat < 4; ++stat)
        for (int level = 0; level < c.Return_CarTierStatSlots(); ++level) m.IncreaseStat(stat);
    EXPECT_TRUE(c.Return_CarMaxed());
    // The world tier may not pass the car tier, so it was held at 1. Raising the car tier lets it
    // follow to 2 in the same call.
    m.worldTierRacesComplete = 4;
    m.CarTierUp();
    EXPECT_EQ(m.carTier, 2);
    EXPECT_EQ(m.worldTier, 2);
    EXPECT_EQ(c.CarName(), "acunanx");
    EXPECT_EQ(c.World(), "city");
    EXPECT_FALSE(c.Return_CarMaxed());
    for (int race = 0; race < 4; ++race) m.RacePlayed();
    EXPECT_EQ(m.worldTier, 2);  // never past the car tier
    EXPECT_EQ(m.worldTierRacesComplete, 4);
}

// A remote record passes two gates. FromRemote refuses text that is not a JSON object, wrong types
// and numbers that do not fit; AssignData then refuses a record whose needed lists are missing or
// empty. Unknown members are ignored and missing ones read as zero. A refusal at either gate
// leaves the economy in use as it was.
TEST_F(EconomyTest, RemoteEconomyRecordsFollowTheOutsideRules) {
    struct Case {
        const char* what;
        const char* json;
        bool parsed, assigned;
        int cadence;
    };
    const char* full = R"({"carTier": ["gomi"], "worldPerTier": ["coast"], "levelFactor": [1, 2],
        "worldData": [{"worldName": "coast", "tracksMax": 2, "climates": ["Fog"]}], "expTier": 1.5,
        "expReward": 2, "racesToLaunchAd": 5, "baseCoins": 50, "somethingNew": {"x": 1}})";
    // The limits tested: 3000000000 exceeds a 32-bit int's 2147483647, 1e300 exceeds a float's
    // 3.4e38, and 1e999 exceeds even a double. Null lists still parse, as empty ones, and are
    // stopped by AssignData.
    const Case cases[] = {
        {"a full record with an unknown member", full, true, true, 5},
        {"no cadence: it becomes 0", R"({"carTier": ["gomi"], "worldPerTier": ["coast"], "levelFactor": [1],
            "worldData": [{"worldName": "coast"}]})",
         true, true, 0},
        {"no car tiers",
         R"({"worldPerTier": ["coast"], "levelFactor": [1], "worldData": [{"worldName": "c"}]})", true, false,
         2},
        {"an empty world list", R"({"carTier": ["a"], "worldPerTier": ["coast"], "levelFactor": [1],
            "worldData": []})",
         true, false, 2},
        {"not JSON", "{carTier: gomi", false, false, 2},
        {"an array", "[1, 2]", false, false, 2},
        {"a wrong type", R"({"carTier": "gomi"})", false, false, 2},
        {"an integer past its range", R"({"baseCoins": 3000000000})", false, false, 2},
        {"a fractional integer", R"({"baseCoins": 1.5})", false, false, 2},
        {"a float past its range", R"({"expTier": 1e300})", false, false, 2},
        {"a number past any range", R"({"expTier": 1e999})", false, false, 2},
        {"arrays as null", R"({"carTier": null, "worldPerTier": null})", true, false, 2},
    };
    for (const Case& x : cases) {
        SCOPED_TRACE(x.what);
        auto cOwned = Economy();
        Meta_Config& c = *cOwned;
        auto record = MetaConfigData::FromRemote(x.json);
        ASSERT_EQ(record.has_value(), x.parsed);
        if (record) {
            EXPECT_EQ(c.AssignData(*record), x.assigned);
        }
        EXPECT_EQ(c.racesToLaunchAd, x.cadence);
        // Every accepted record here brings one car, while Economy() has four, so the size tells
        // which of the two is in use.
        EXPECT_EQ(c.carTier.size(), x.assigned ? 1u : 4u);
    }
    auto record = MetaConfigData::FromRemote(full);
    ASSERT_TRUE(record);
    // The JSON gives tracksMax alone, so the missing minimum reads as 0.
    EXPECT_EQ(record->worldData.at(0).tracksMin, 0);
    EXPECT_EQ(record->defaultPower, 0);  // no defaults of its own
    auto cOwned = Economy();
    Meta_Config& c = *cOwned;
    c.AssignData(*record);
    EXPECT_EQ(c.Return_Cost(1, 1), 100);  // 1^1.5 × 50 × 2
    EXPECT_FALSE(c.useLocalData);
}

TEST_F(EconomyTest, TheExportedEconomyReadsBackAsTheSameRecord) {
    auto cOwned = Economy();
    const Meta_Config& c = *cOwned;
    auto back = MetaConfigData::FromRemote(c.ExportJsonForRemoteConfig());
    ASSERT_TRUE(back);
    // Starts without the four cars and five worlds of Economy(), so those can only have come
    // through the exported JSON.
    Meta_Config again;
    ASSERT_TRUE(again.AssignData(*back));
    EXPECT_EQ(again.carTier, c.carTier);
    EXPECT_EQ(again.worldData.size(), 5u);
    EXPECT_EQ(again.worldData[2].climates, c.worldData[2].climates);
    EXPECT_EQ(again.levelFactor, c.levelFactor);
    // The same 573 that the reward test expects for second of eight in tier 2.
    EXPECT_EQ(again.Return_Reward(2, 2, 8), 573);
}

// A missing lock reads as false, so a record with just a version does not shut players out. A
// member of the wrong type rejects the whole record instead of being skipped.
TEST_F(EconomyTest, ServerRecordsReadMissingMembersAsZero) {
    struct Case {
        const char* json;
        bool parsed, locked;
        const char* mode;
    };
    const Case cases[] = {
        {R"({"minForceVersion": "1.2.0", "serverLock": true, "serverLockMode": "hard"})", true, true, "hard"},
        {R"({"recommendedVersion": "1.4"})", true, false, ""},
        {R"({"serverLock": "yes"})", false, false, ""},
        {"", false, false, ""},
    };
    for (const Case& x : cases) {
        auto s = ServerData::FromRemote(x.json);
        ASSERT_EQ(s.has_value(), x.parsed) << x.json;
        // A rejected record holds no value to read, so the remaining checks are passed over.
        if (!s) continue;
        EXPECT_EQ(s->serverLock, x.locked);
        EXPECT_EQ(s->serverLockMode, x.mode);
    }
}

}  // namespace
