// The demo race set-up: the demo record's car first in its colour set and look, then the described
// opponents, the target stars by difficulty, the star marks (time attack's own), and the wheel and caliper
// colours, white where a car has none; and the demo track select's request reaching a real launch.

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "shell/general/CarList_Config.h"
#include "shell/general/DemoData.h"
#include "shell/general/RaceConfig.h"
#include "shell/launch/CreateRaceInitializeData.h"
#include "shell/launch/LoadRace.h"
#include "shell/launch/StartRace.h"
#include "tests/support/TestSupport.h"

namespace {

// The colour expected wherever a car offers no wheel or caliper colour of its own. No car in the
// test's list uses it, so finding it means the fallback was taken.
const engine::Color kWhite{1, 1, 1, 1};

class DemoRaceTest : public testing_support::EngineTest {
protected:
    // Sets up a list of three cars with separate jobs: "gomi" has all its colours, "bare" has
    // none, and "hidden" is not released. The demo record then picks the evolved "gomi" in its
    // "dark" set.
    void SetUp() override {
        EngineTest::SetUp();
        std::string error;
        list = CarList_Config::FromJson(R"({"vehicles": [
            {"name": "gomi", "bodyColors": [{"colorTag": "dark", "colors": [[0.1, 0.1, 0.1, 1]]}],
             "wheelsColors": [[1, 0, 0, 1], [0, 1, 0, 1], [0, 0, 1, 1]], "caliperColors": [[0.5, 0.5, 0.5, 1]]},
            {"name": "bare"},
            {"name": "hidden", "released": false}]})",
                                        error);
        ASSERT_TRUE(list) << error;
        // The fixture's list owns the cars and the shared instance merely refers to them, so
        // TearDown resets the instance before the fixture frees the list.
        CarList_Config::instance = list.get();
        DemoData::instance = std::make_unique<DemoData>();
        DemoData::instance->playerCar = "gomi";
        DemoData::instance->carElement = "dark";
        DemoData::instance->carEvolved = true;
        // The set-up code gets a car's body colours through this callback, so it must be connected
        // before a race is built.
        CreateRaceInitializeData::Return_CarElementColor.Set(&CarList_Config::Return_CarColor);
    }
    // LoadRace keeps the requested race in static data, so it is reset here along with the records
    // and the callback, or the next test would find this one's cars.
    void TearDown() override {
        CreateRaceInitializeData::Return_CarElementColor.Clear();
        CarList_Config::instance.reset();
        DemoData::instance.reset();
        LoadRace::Reset();
        EngineTest::TearDown();
    }
    // Every opponent starts as "bare", so colours found in a built race come from the player's car
    // unless a test changes the opponents.
    static std::unique_ptr<RaceConfig> Config(int opponents, RaceGameMode mode = RaceGameMode::Race) {
        auto c = std::make_unique<RaceConfig>();
        c->raceWorldName = "coast";
        c->tracks = {2};
        c->gameMode = mode;
        c->opponentCars.resize(static_cast<size_t>(opponents));
        for (OpponentData& o : c->opponentCars) o.opponentCar = "bare";
        return c;
    }
    static RaceInitializeData Build(const RaceConfig& c, bool mirror = false, std::vector<bool> inverse = {false},
                                    const std::string& climate = "Sunny") {
        return CreateRaceInitializeData::Return_RaceInitializeData(c, mirror, inverse, climate);
    }
    std::unique_ptr<CarList_Config> list;
};

TEST_F(DemoRaceTest, TheDifficultySetsTheTargetStars) {
    // Only the difficulty changes between the cases. The target can go below zero: Impossible asks
    // for -2.
    const std::pair<RaceDifficulty, int> cases[] = {{RaceDifficulty::Easy, 3},
                                                    {RaceDifficulty::Medium, 1},
                                                    {RaceDifficulty::Hard, 0},
                                                    {RaceDifficulty::Impossible, -2}};
    for (const auto& [difficulty, stars] : cases) {
        auto c = Config(1);
        c->testRaceDifficulty = difficulty;
        EXPECT_EQ(Build(*c).targetStars, stars)
            << static_cast<int>(difficulty);
    }
}

// The first mark is the number of cars, player included, and each next one is lower by half of
// that. Three opponents make 4 cars and the marks 4, 2, 0, -2, -4, -6; seven make 8 cars and steps
// of 4. Time attack has three rising marks that stay the same for 4 and for 8 cars.
TEST_F(DemoRaceTest, TheStarMarksFollowTheCarsButTimeAttackHasItsOwn) {
    struct Case {
        int opponents;
        RaceGameMode mode;
        std::vector<int32_t> marks;
        const char* mode_name;
    } cases[] = {
        {3, RaceGameMode::Race, {4, 2, 0, -2, -4, -6}, "Race"},
        {7, RaceGameMode::Boss, {8, 4, 0, -4, -8, -12}, "Boss"},
        {3, RaceGameMode::TimeAttack, {4, 9, 14}, "TimeAttack"},
        {7, RaceGameMode::TimeAttack, {4, 9, 14}, "TimeAttack"},
    };
    for (const Case& c : cases) {
        const RaceInitializeData d = Build(*Config(c.opponents, c.mode), true, {true, false}, "Fog");
        // One entry more than the opponents, for the player.
        EXPECT_EQ(d.carData.size(), static_cast<size_t>(c.opponents + 1));
        EXPECT_EQ(d.pointsToGetStars, c.marks) << c.opponents;
        EXPECT_EQ(d.gameMode, c.mode_name);
        EXPECT_EQ(d.world, "coast");
        EXPECT_EQ(d.tracks, (std::vector<int32_t>{2}));
        EXPECT_TRUE(d.mirror);
        // The switches arrive as bytes, 1 for true and 0 for false, in the order they were given.
        EXPECT_EQ(d.inverse, (std::vector<uint8_t>{1, 0}));
        EXPECT_EQ(d.climate, "Fog");
    }
}

TEST_F(DemoRaceTest, ThePlayerDrivesTheDemoCarInItsColourSetAndLook) {
    const RaceInitializeData d = Build(*Config(2));
    // The player always takes the first place, so the opponents start at index 1.
    const RaceInitializeData_Car& player = d.carData.front();
    EXPECT_TRUE(player.player && player.playerTeam);
    EXPECT_EQ(player.carName, "gomi");
    EXPECT_EQ(player.element, "dark");
    // Has to hold before the first colour is read, since indexing an empty list is undefined.
    ASSERT_EQ(player.bodyColors.size(), 1u);
    EXPECT_FLOAT_EQ(player.bodyColors[0].r, 0.1f);
    EXPECT_EQ(player.starsLevel, 2) << "evolved";
    EXPECT_EQ(player.activeSkillA.skillKey, "Nitro");
    EXPECT_TRUE(player.activeSkillA.evo);
    EXPECT_EQ(player.activeSkillA.skillLevel, 1);
    // Exact comparison works here because 0 and 1 are passed on without arithmetic.
    EXPECT_EQ(player.wheelsColor, (engine::Color{1, 0, 0, 1})) << "the first wheel colour";
    EXPECT_EQ(player.caliperColor, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    for (size_t i = 1; i < d.carData.size(); ++i) EXPECT_FALSE(d.carData[i].player);
}

TEST_F(DemoRaceTest, WheelAndCaliperColoursAreWhiteWhereTheCarHasNone) {
    // The player's car without wheel or caliper colours keeps white ones instead of reading past its lists.
    DemoData::instance->playerCar = "bare";
    // Starts without opponents and adds three by hand, as each needs a different wheel index: 5
    // lies past the end of the list, 2 is its last entry and -1 asks for a draw.
    auto c = Config(0);
    c->opponentCars.resize(3);
    c->opponentCars[0] = {"gomi", 0, 5, 0, 0};    // past the end of three wheel colours
    c->opponentCars[1] = {"gomi", 0, 2, 0, 0};    // the third
    c->opponentCars[2] = {"gomi", 0, -1, -1, -1};  // drawn
    const RaceInitializeData d = Build(*c);
    EXPECT_EQ(d.carData[0].wheelsColor, kWhite);
    EXPECT_EQ(d.carData[0].caliperColor, kWhite);
    EXPECT_EQ(d.carData[1].wheelsColor, kWhite);
    EXPECT_EQ(d.carData[2].wheelsColor, (engine::Color{0, 0, 1, 1}));
    // None of the three wheel colours is white, so this holds whichever one is drawn and needs no
    // fixed seed. The caliper list has a single entry, so its draw can give just that one.
    EXPECT_NE(d.carData[3].wheelsColor, kWhite) << "a drawn index stays within the list";
    EXPECT_EQ(d.carData[3].caliperColor, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
}

// The same 40 opponents are built twice, first drawn from the player's tier and then from all
// tiers. The first race must never contain "hidden", and the second must contain it at least once.
TEST_F(DemoRaceTest, RandomOpponentsOfTheSameTierAreReleasedCars) {
    auto c = Config(0);
    c->opponentCars.resize(40);
    for (OpponentData& o : c->opponentCars) o.opponentCar = std::string(RaceConfig::RANDOM_SAMETIER_STRING);
    // A fixed seed makes the draws the same in each run, so the check that "hidden" turns up among
    // 40 cars cannot pass one time and fail the next.
    engine::Random::InitState(7);
    const RaceInitializeData same = Build(*c);
    for (OpponentData& o : c->opponentCars) o.opponentCar = std::string(RaceConfig::RANDOM_ALLTIERS_STRING);
    const RaceInitializeData all = Build(*c);
    int hidden = 0;
    // Starts at 1 to pass over the player. Both races have the same number of cars, so one index
    // serves for both.
    for (size_t i = 1; i < same.carData.size(); ++i) {
        EXPECT_NE(same.carData[i].carName, "hidden");
        hidden += all.carData[i].carName == "hidden";
    }
    EXPECT_GT(hidden, 0) << "all tiers includes the unreleased car";
}

TEST_F(DemoRaceTest, TheTrackSelectsRequestLaunchesTheDemoRace) {
    auto c = Config(3);
    // The request goes from StartRace through the demo set-up and ends up in LoadRace::raceData.
    // The test keeps ownership of the description and lends out a plain pointer.
    StartRace::InvokePlay(c.get(), true, {false, false}, "Night");
    EXPECT_EQ(LoadRace::raceData.world, "coast");
    // Three opponents and the player. It must hold before the first car is read below.
    ASSERT_EQ(LoadRace::raceData.carData.size(), 4u);
    EXPECT_EQ(LoadRace::raceData.carData[0].carName, "gomi");
    EXPECT_EQ(LoadRace::raceData.climate, "Night");
    // Empties the stored race first; otherwise the cars of the successful request would still be
    // there and the last check could not tell that the empty request added none.
    LoadRace::raceData = {};
    testing_support::LogCapture log;
    StartRace::InvokePlay(nullptr, false, {}, "");
    EXPECT_TRUE(LoadRace::raceData.carData.empty()) << "no description, no race";
}

}  // namespace
