// The player's progress record: first start, reload, the tier and world rules and the resource changes.

#include "shell/general/MetaData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "tests/support/TestSupport.h"
#include "toolkit/debuglog/LocalData_System.h"

namespace {

// The record and its two actions are static and outlive a test. The callbacks capture locals of
// the test by reference, so TearDown clears them before a later test could set them off.
class MetaDataTest : public testing_support::EngineTest {
protected:
    void TearDown() override {
        MetaData::instance.reset();
        MetaData::onDataCreatedAction.Clear();
        MetaData::onResourceModifyAction.Clear();
        EngineTest::TearDown();
    }
    // AFirstStartWritesANewRecordOnceAndAReloadReadsItBack needs this file to be absent when it
    // begins.
    static std::filesystem::path File() {
        return std::filesystem::path(engine::Application::persistentDataPath()) / "meta.dat";
    }
};

TEST_F(MetaDataTest, AFirstStartWritesANewRecordOnceAndAReloadReadsItBack) {
    int created = 0;
    // Load reports a new record while it runs, so the callback is added first.
    MetaData::onDataCreatedAction.Add([&] { ++created; });
    MetaData::Load();
    ASSERT_NE(MetaData::instance, nullptr);
    EXPECT_EQ(created, 1);
    EXPECT_TRUE(std::filesystem::exists(File()));
    MetaData& m = *MetaData::instance;
    EXPECT_EQ(m.race, 1);
    EXPECT_EQ(m.carTier, 1);
    EXPECT_EQ(m.worldTier, 1);
    EXPECT_EQ(m.cars.size(), 1u);

    // The test makes no save call of its own: the changes have to be in the file by the time these
    // calls return, or the second Load would not find them.
    m.GainBoosts(3);
    m.IncreaseStat(2);
    m.CarTierUp();
    MetaData::Load();
    // Reading an existing record does not count as creating one. The checks go through the
    // instance again, since m was bound before the reload.
    EXPECT_EQ(created, 1);
    EXPECT_EQ(MetaData::instance->boosts, 3);
    EXPECT_EQ(MetaData::instance->carTier, 2);
    ASSERT_EQ(MetaData::instance->cars.size(), 2u);
    // Stat 2 is handling, and its level stays with the first car, while Return_Level reads the car
    // of the current tier, now the second.
    EXPECT_EQ(MetaData::instance->cars[0].stat_Handling, 1);
    EXPECT_EQ(MetaData::instance->Return_Level(2), 0);  // the new tier's car starts again
}

TEST_F(MetaDataTest, AnUnreadableFileBecomesANewRecord) {
    // An output stream does not create missing folders. The temporary stream on the next line
    // closes at the end of its statement, so the text is on disk before Load reads it.
    std::filesystem::create_directories(File().parent_path());
    std::ofstream(File()) << "not a record";
    int created = 0;
    MetaData::onDataCreatedAction.Add([&] { ++created; });
    MetaData::Load();
    ASSERT_NE(MetaData::instance, nullptr);
    EXPECT_EQ(created, 1);
    EXPECT_EQ(MetaData::instance->race, 1);
}

// The world tier rises when four races are complete and it is below the car tier, and the count
// then returns to 0. In the first row 3 + 1 = 4 races with tiers 1 and 2 give world tier 2; in the
// second the tiers are equal, so the count waits at 4 until CarTierUp, as the fourth row shows.
TEST_F(MetaDataTest, WorldTiersFollowRacesAndCarTiers) {
    struct Case {
        const char* what;
        int worldTier, carTier, done;
        bool tierUp;
        int expectedWorld, expectedDone;
    };
    const Case cases[] = {
        {"fourth race below the car tier", 1, 2, 3, false, 2, 0},
        {"fourth race at the car tier", 1, 1, 3, false, 1, 4},
        {"third race", 1, 2, 2, false, 1, 3},
        {"tier-up after four races", 2, 2, 4, true, 3, 0},
        {"tier-up after three races", 1, 1, 3, true, 1, 3},
    };
    for (const Case& c : cases) {
        MetaData m;
        m.worldTier = c.worldTier;
        m.carTier = c.carTier;
        m.worldTierRacesComplete = c.done;
        // Only RacePlayed moves the race number; CarTierUp must leave it as it was.
        const int race = m.race;
        if (c.tierUp)
            m.CarTierUp();
        else
            m.RacePlayed();
        EXPECT_EQ(m.worldTier, c.expectedWorld) << c.what;
        EXPECT_EQ(m.worldTierRacesComplete, c.expectedDone) << c.what;
        EXPECT_EQ(m.race, c.tierUp ? race : race + 1) << c.what;
    }
}

TEST_F(MetaDataTest, ResourcesAndPowerStayInTheirBounds) {
    MetaData m;
    std::vector<std::pair<std::string, int>> told;
    MetaData::onResourceModifyAction.Add([&](const std::string& r, int v) { told.push_back({r, v}); });
    m.GainCoins(120);
    m.GainCoins(-20);
    m.GainBoosts(2);
    EXPECT_EQ(m.Return_Resource("coins"), 100);
    EXPECT_EQ(m.Return_Resource("boosts"), 2);
    // An unknown resource name reads as 0.
    EXPECT_EQ(m.Return_Resource("gems"), 0);
    // Listeners receive the new balance and not the change: the spend of 20 is told as 100.
    EXPECT_EQ(told,
              (std::vector<std::pair<std::string, int>>{{"coins", 120}, {"coins", 100}, {"boosts", 2}}));
    // The second argument is the upper limit: 0 + 30 stops at 25, and 25 - 40 stops at 0.
    m.IncreasePower(30, 25);
    EXPECT_EQ(m.bonusPower, 25);
    m.IncreasePower(-40, 25);
    EXPECT_EQ(m.bonusPower, 0);
    // There is no stat 7, so the increase is ignored and its level reads as 0.
    m.IncreaseStat(7);
    EXPECT_EQ(m.Return_Level(7), 0);
    m.carTier = 3;  // a record short of car records for its tier
    EXPECT_EQ(m.Return_Level(0), 0);
    // The level look-up itself fills the list up to the current tier.
    EXPECT_EQ(m.cars.size(), 3u);
}

TEST_F(MetaDataTest, BalancesNeverGoBelowZeroNorWrapAround) {
    struct Case {
        const char* what;
        int start, change, expected;
    };
    // 2147483000 + 1000 would pass the largest int, so the balance stops there. The lowest int is
    // written as -2147483647 - 1 because 2147483648 does not fit in an int.
    const Case cases[] = {
        {"a spend within the balance", 50, -20, 30},
        {"a spend of the whole balance", 20, -20, 0},
        {"a spend past the balance", 20, -50, 0},
        {"a gain past the largest balance", 2147483000, 1000, 2147483647},
        {"the most negative spend", 5, -2147483647 - 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MetaData m;
        m.coins = c.start;
        m.boosts = c.start;
        std::vector<int> told;
        // The callback of the pass before refers to a vector that no longer exists, so it is
        // removed before anything is reported.
        MetaData::onResourceModifyAction.Clear();
        MetaData::onResourceModifyAction.Add([&](const std::string&, int v) { told.push_back(v); });
        m.GainCoins(c.change);
        m.GainBoosts(c.change);
        EXPECT_EQ(m.coins, c.expected);
        EXPECT_EQ(m.boosts, c.expected);
        EXPECT_EQ(told, (std::vector<int>{c.expected, c.expected}));
    }
}

}  // namespace
