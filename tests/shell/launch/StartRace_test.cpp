// The main road's race set-up: the race number fixes the draws, the first races of a world tier walk its
// tracks and climates in order, the powers, stats, nitro stock and star marks; the launch's memory test.

#include <gtest/gtest.h>

#include <array>
#include <set>

#include "engine/core/Application.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Random.h"
#include "race/gameplay/CarSkill_Active_Nitro.h"
#include "race/gameplay/RaceGameplay_Config.h"
#include "race_view/hud/RaceData_ApproachIndicator.h"
#include "race_view/hud/RaceData_Player.h"
#include "race_view/hud/RaceHud_Manager.h"
#include "shell/general/CarList_Config.h"
#include "shell/general/MetaData.h"
#include "shell/launch/LoadRace.h"
#include "shell/launch/RaceEconomy.h"
#include "shell/launch/StartRace.h"
#include "tests/support/TestSupport.h"
#include "toolkit/debuglog/DebugLog_Config.h"

namespace {

// An economy with one world of tracks 3 to 5 and two climates; the draws are the engine's.
class FakeEconomy : public RaceEconomy {
public:
    // Switched off by the test for a world tier without a world; the other answers stay the same
    // for every race.
    bool hasWorld = true;
    std::string Return_CarName() const override { return "gomi"; }
    int Return_DefaultPower() const override { return 100; }
    int Return_EnemyPowerDifference() const override { return 6; }
    int Return_BoostsForWatchingAd() const override { return 3; }
    bool Return_HasWorld() const override { return hasWorld; }
    std::string Return_WorldName() const override { return "coast"; }
    int Return_TracksMin() const override { return 3; }
    int Return_TracksMax() const override { return 5; }
    // The upper end of the integer range is left out, so 3 to 6 draws 3, 4 or 5 and agrees with
    // the minimum and maximum above.
    int Return_RandomTrack() const override { return engine::Random::Range(3, 6); }
    bool Return_RandomInverse() const override { return engine::Random::Range(0, 2) == 1; }
    // Only indexes 0 and 1 have a set climate. From 2 on the climate is drawn, so a test cannot
    // name it in advance.
    std::string Return_ForcedClimate(int i) const override {
        static const char* climates[] = {"Sunny", "Fog"};
        return i < 2 ? climates[i] : climates[engine::Random::Range(0, 2)];
    }
};

// Five cars, of which the last two must never turn up as opponents. Only gomi has an engine sound
// and colours, and its classic blue stands second behind red, so a test can tell choosing by tag
// from taking the first entry.
std::unique_ptr<CarList_Config> Catalogue() {
    std::string error;
    auto list = CarList_Config::FromJson(R"({"vehicles": [
        {"name": "gomi", "carEngineAudioType": "V8",
         "bodyColors": [{"colorTag": "red", "colors": [[1, 0, 0, 1]]}, {"colorTag": "classic", "colors": [[0, 0, 1, 1]]}]},
        {"name": "kazumi"}, {"name": "zentaro"}, {"name": "boss_a"}, {"name": "boss_b"}]})",
                                         error);
    EXPECT_TRUE(list) << error;
    return list;
}

// Sets the statics that the set-up reads to small known values, with no content loaded from disk.
// The record is a default MetaData, which each test changes before it builds a race.
class StartRaceTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        logs.logInBuilds = true;
        DebugLog_Config::instance = &logs;
        catalogue = Catalogue();
        CarList_Config::instance = catalogue.get();
        // These two numbers come back as the player's top speed and health in the test of the
        // cars.
        gameplay.stat_MaxSpeed = 250;
        gameplay.stat_Health = 70;
        RaceGameplay_Config::instance = &gameplay;
        MetaData::instance = std::make_unique<MetaData>();
        StartRace::economy = &economy;
    }
    void TearDown() override {
        StartRace::economy = nullptr;
        MetaData::instance.reset();
        RaceGameplay_Config::instance.reset();
        CarList_Config::instance.reset();
        // The override is static, so it returns to 0 here and a size set by one test does not
        // reach the next.
        engine::Application::SetSystemMemorySizeOverride(0);
        EngineTest::TearDown();
        DebugLog_Config::instance = nullptr;
    }
    // The race number decides the draws, and the count of completed races decides whether the
    // track is walked or drawn. Both must be in the record before the set-up is built. The two
    // power values returned beside the data are dropped.
    RaceInitializeData Build(int race, int racesComplete) {
        MetaData::instance->race = race;
        MetaData::instance->worldTierRacesComplete = racesComplete;
        return StartRace::Return_RaceInitData().data;
    }

    DebugLog_Config logs;
    FakeEconomy economy;
    RaceGameplay_Config gameplay;
    std::unique_ptr<CarList_Config> catalogue;
};

TEST_F(StartRaceTest, TheFirstRacesOfAWorldTierWalkItsTracksForwardsWithItsClimatesInOrder) {
    struct Case {
        int racesComplete;
        int track;
        const char* climate;
    };
    // The track is the world's minimum plus the completed races: 3 + 0 = 3, 3 + 1 = 4, 3 + 2 = 5.
    // There are only two climates in order, so the third case has an empty string, which marks a
    // drawn climate that is not compared.
    const Case cases[] = {{0, 3, "Sunny"}, {1, 4, "Fog"}, {2, 5, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.racesComplete);
        RaceInitializeData d = Build(1, c.racesComplete);
        EXPECT_EQ(d.world, "coast");
        EXPECT_EQ(d.tracks, std::vector<int32_t>{c.track});
        EXPECT_EQ(d.inverse, std::vector<uint8_t>{0});
        if (*c.climate) {
            EXPECT_EQ(d.climate, c.climate);
        }
        EXPECT_EQ(d.gameMode, "Race");
        EXPECT_FALSE(d.mirror);
        EXPECT_FALSE(d.ftueActive);
        EXPECT_EQ(d.boss, -1);
        EXPECT_EQ(d.pointsToGetStars, (std::vector<int32_t>{8, 4, 0, -4, -8, -12}));
    }
}

// Three completed races would lead to track 6, past the maximum of 5, so the set-up turns to
// drawing.
TEST_F(StartRaceTest, PastTheWorldsRangeTheDrawsRepeatForTheSameRaceNumber) {
    std::set<std::string> picks;
    for (int race = 1; race <= 30; ++race) {
        // The same number is built twice in a row, with other draws in between. Comparing the JSON
        // text covers every serialised field at once, not just the track.
        RaceInitializeData d = Build(race, 3), again = Build(race, 3);
        EXPECT_EQ(engine::ToJson(d).dump(), engine::ToJson(again).dump()) << race;
        ASSERT_EQ(d.tracks.size(), 1u);
        EXPECT_GE(d.tracks[0], 3);
        EXPECT_LE(d.tracks[0], 5);
        picks.insert(std::to_string(d.tracks[0]) + ":" + std::to_string(d.inverse[0]));
    }
    // Different race numbers draw different tracks and directions.
    EXPECT_GT(picks.size(), 3u);
}

TEST_F(StartRaceTest, TheCarsCarryThePowersStatsSkillsAndLooksOfTheProgressAndTheCatalogue) {
    MetaData::instance->bonusPower = 4;
    MetaData::instance->evo = true;
    // The comma operator runs the assignment first, so race 7 is in the record before the set-up
    // is built.
    auto built = (MetaData::instance->race = 7, StartRace::Return_RaceInitData());
    // The bonus of 4 lifts only the player: 100 + 4 = 104. The enemy power is the default plus the
    // difference, 100 + 6 = 106, and does not follow the bonus.
    EXPECT_EQ(built.powerPlayer, 104);
    EXPECT_EQ(built.powerEnemy, 106);
    const RaceInitializeData& d = built.data;
    ASSERT_EQ(d.carData.size(), 8u);
    const RaceInitializeData_Car& player = d.carData[0];
    EXPECT_EQ(player.carName, "gomi");
    EXPECT_TRUE(player.player);
    EXPECT_TRUE(player.playerTeam);
    EXPECT_EQ(player.power, 104);
    EXPECT_EQ(player.statMaxSpeed, 250);
    EXPECT_EQ(player.statMaxHealth, 70);
    EXPECT_EQ(player.engineAudio, "V8");
    ASSERT_EQ(player.bodyColors.size(), 1u);
    // Blue at 1 means the classic entry was taken; the red entry listed before it has blue at 0.
    EXPECT_EQ(player.bodyColors[0].b, 1.0f);
    for (size_t i = 0; i < d.carData.size(); ++i) {
        const RaceInitializeData_Car& car = d.carData[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(car.activeSkillA.skillKey, "Nitro");
        EXPECT_EQ(car.activeSkillA.skillName, "Nitro");
        EXPECT_TRUE(car.activeSkillA.evo);
        EXPECT_TRUE(car.element.empty());
        EXPECT_TRUE(car.passiveSkill.skillName.empty());
        EXPECT_GT(car.targetPos, 0);
        if (i == 0) continue;
        EXPECT_FALSE(car.player);
        // Opponents are drawn from the catalogue without its last two cars.
        EXPECT_TRUE(car.carName == "gomi" || car.carName == "kazumi" || car.carName == "zentaro") << car.carName;
        // Only the upper bound is held here, so opponents may be weaker than the enemy power but
        // not stronger.
        EXPECT_LE(car.power, 106);
    }
}

TEST_F(StartRaceTest, ThePlayASummaryAndTheNitroStockComeFromTheProgressRecord) {
    MetaData::instance->boosts = 5;
    MetaData::instance->race = 12;
    // The call leaves the full set-up in StartRace::data and returns a summary of it. The checks
    // compare the two, because the draws themselves are not known in advance.
    RaceData summary = StartRace::InvokePlayA();
    EXPECT_EQ(CarSkill_Active_Nitro::nitroBoosts, 5);
    EXPECT_EQ(CarSkill_Active_Nitro::boostsForWatchingAd, 3);
    EXPECT_EQ(summary.raceNumber, 12);
    EXPECT_EQ(summary.world, StartRace::data.world);
    EXPECT_EQ(summary.index, StartRace::data.tracks[0]);
    // The set-up stores the direction as a byte and the summary as a bool, hence the comparison
    // with 0.
    EXPECT_EQ(summary.inverse, StartRace::data.inverse[0] != 0);
    EXPECT_EQ(summary.cars, 8);
    EXPECT_EQ(summary.powerPlayer, 100);
    EXPECT_EQ(summary.powerEnemy, 106);
}

TEST_F(StartRaceTest, WithoutAWorldTheSetUpHasNoWorldAndSaysSo) {
    // Without a world there is no track range to walk or draw from, so the track list must stay
    // empty as well, and the log has to name the world tier.
    economy.hasWorld = false;
    testing_support::LogCapture log;
    RaceInitializeData d = Build(1, 0);
    EXPECT_TRUE(d.world.empty());
    EXPECT_TRUE(d.tracks.empty());
    EXPECT_TRUE(log.Contains("The economy has no world for world tier 1"));
}

TEST_F(StartRaceTest, TheLaunchPointsTheHudsPictureProvidersAtItsLookUps) {
    // The three providers are static and may still be set from earlier, so they are emptied first.
    // Only then do the checks below prove that Subs filled them.
    RaceData_Player::Return_ElementSprite.Clear();
    RaceData_ApproachIndicator::Return_ElementSprite.Clear();
    RaceHud_Manager::Return_CarSpriteA.Clear();
    StartRace::Subs();
    ASSERT_TRUE(static_cast<bool>(RaceData_Player::Return_ElementSprite));
    ASSERT_TRUE(static_cast<bool>(RaceData_ApproachIndicator::Return_ElementSprite));
    ASSERT_TRUE(static_cast<bool>(RaceHud_Manager::Return_CarSpriteA));
    // Without the menus' bundles there is no picture to give.
    EXPECT_EQ(RaceData_Player::Return_ElementSprite("red"), nullptr);
    EXPECT_EQ(RaceHud_Manager::Return_CarSpriteA("Gomi", ""), nullptr);
    // 7 lies past the four entries of STARS and must give null.
    EXPECT_EQ(LoadRace::Return_StarIcon(7), nullptr);
    EXPECT_EQ(LoadRace::STARS.size(), 4u);
}

TEST(StartRaceStars, EightCarsGiveTheMarksEightToMinusTwelve) {
    struct Case {
        int cars;
        std::array<int, 6> marks;
    };
    // The marks fall by an even step that equals half the cars rounded down, starting at twice
    // that step. Eight cars step by 4 from 8 to -12, seven cars step by 3 from 6 to -9, and a
    // single car has step 0, so all six marks are 0.
    const Case cases[] = {{8, {8, 4, 0, -4, -8, -12}}, {7, {6, 3, 0, -3, -6, -9}}, {1, {0, 0, 0, 0, 0, 0}}};
    for (const Case& c : cases) EXPECT_EQ(StartRace::Calculate_ScoreToGetStars(c.cars), c.marks) << c.cars;
}

TEST(LoadRaceMemory, TwoGigabytesAndLessLoadInLowMemoryMode) {
    struct Case {
        int megabytes;
        bool low;
    };
    // The limit belongs to the low side: 2048 is still low memory and 2049 is not.
    for (const Case& c : {Case{2048, true}, Case{2049, false}, Case{1024, true}, Case{8192, false}}) {
        engine::Application::SetSystemMemorySizeOverride(c.megabytes);
        EXPECT_EQ(LoadRace::Return_LowMemory(), c.low) << c.megabytes;
    }
    // This test has no fixture to clean up after it, so it takes the override back itself.
    engine::Application::SetSystemMemorySizeOverride(0);
}

}  // namespace
