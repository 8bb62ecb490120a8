// The race set-up rules, the result record's texts, queries and saved layout, and the race settings.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "race/general/PlayerCarHealth.h"
#include "race/general/RaceInitializeData.h"
#include "race/general/RaceInputFeedbackData.h"
#include "race/general/RaceResultData.h"
#include "tests/support/FileFaults.h"
#include "tests/support/LocalZone.h"
#include "tests/support/TestSupport.h"
#include "toolkit/debuglog/LocalData_System.h"

namespace {

// Makes one car per power, named by its position. The car at playerIndex is the player and, to
// begin with, the only one on the player's team; an index outside the list gives a set-up with no
// player.
RaceInitializeData MakeSetUp(std::vector<int> powers, int playerIndex = 0) {
    RaceInitializeData d;
    for (size_t i = 0; i < powers.size(); ++i) {
        RaceInitializeData_Car c;
        c.power = powers[i];
        c.player = static_cast<int>(i) == playerIndex;
        c.playerTeam = c.player;
        c.carName = "car" + std::to_string(i);
        d.carData.push_back(c);
    }
    return d;
}

std::vector<int> TargetPositions(const RaceInitializeData& d) {
    std::vector<int> out;
    for (auto& c : d.carData) out.push_back(c.targetPos);
    return out;
}

// Records the field names in the order in which Fields visits them and ignores the values, so a
// test can compare a record's layout.
struct Names : engine::FieldVisitor {
    std::vector<std::string> names;
    void Visit(std::string_view name, engine::FieldRef) override { names.emplace_back(name); }
};

}  // namespace

// The player's expected place fits 4 minus the target stars: 0 gives 4, 3 gives 1 and -2 gives 6.
// The other cars take the remaining places in list order from the last one down, skipping the
// player's, so no place is given twice.
TEST(RaceInitializeDataTest, TargetPositionsWithoutTeams) {
    struct Case {
        int stars;
        std::vector<int> expected;
    } cases[] = {
        {0, {4, 8, 7, 6, 5, 3, 2, 1}},
        {3, {1, 8, 7, 6, 5, 4, 3, 2}},
        {-2, {6, 8, 7, 5, 4, 3, 2, 1}},
    };
    for (auto& c : cases) {
        auto d = MakeSetUp(std::vector<int>(8, 100));
        d.targetStars = c.stars;
        d.ApplyCarsTargetPos(false);
        EXPECT_EQ(TargetPositions(d), c.expected) << c.stars;
    }
}

TEST(RaceInitializeDataTest, TeamTargetsRankByPowerAndGiveThePlayerTheTeamsBest) {
    // Cars 2 and 3 share the lowest power: the later one ranks weaker.
    auto d = MakeSetUp({120, 130, 90, 90, 110}, 0);
    d.carData[1].playerTeam = true;  // the strongest car is the player's team-mate
    // By power alone the places are car 1 first, car 0 second, car 4 third, car 2 fourth and car 3
    // fifth. Points run the other way, 6 minus the place with five cars, so fifth is worth 1.
    d.ApplyCarsTargetPos(true);
    EXPECT_EQ(d.carData[3].targetPos, 5);
    EXPECT_EQ(d.carData[3].targetPoints, 1);
    EXPECT_EQ(d.carData[2].targetPos, 4);
    // The player swapped targets with the team-mate that held the best one.
    EXPECT_EQ(d.carData[0].targetPos, 1);
    // The points move together with the place in the swap, so first place still carries 5 and
    // second 4.
    EXPECT_EQ(d.carData[0].targetPoints, 5);
    EXPECT_EQ(d.carData[1].targetPos, 2);
    EXPECT_EQ(d.carData[1].targetPoints, 4);
}

TEST(RaceInitializeDataTest, PowerSpreadRunsFromEightyFivePercentToHighestMinusFive) {
    // Both bounds come from the computer cars alone: 85 is 85 percent of their lowest, 100, and
    // 125 is their highest, 130, minus 5. The player's 200 takes no part and stays as it is.
    auto d = MakeSetUp({200, 100, 105, 110, 115, 120, 125, 130});
    d.PolishPower();
    std::vector<int> got;
    // Each value is truncated from the exact sum, not built on the truncated value before it: the
    // third is 85 + 13.33 = 98, where adding whole steps of 6 would give 97.
    for (size_t i = 1; i < d.carData.size(); ++i) got.push_back(d.carData[i].power);
    // lower 85, upper 125, six steps of 40/6 (each truncated).
    EXPECT_EQ(got, (std::vector<int>{85, 91, 98, 105, 111, 118, 125}));
    EXPECT_EQ(d.carData[0].power, 200);

    // A single computer car leaves no steps to divide the range by. It gets the upper bound, 100 -
    // 5 = 95, and not the lower one of 85.
    auto two = MakeSetUp({50, 100});
    two.PolishPower();
    EXPECT_EQ(two.carData[1].power, 95);
}

TEST(RaceInitializeDataTest, StatSpreadKeepsComputerCarsApartWhenPowersAreEqual) {
    // With equal powers every ratio to the player is 1, so the spread alone separates the cars:
    // factors 0.8, 0.9 and 1.0 of the player's 300 give 240, 270 and 300. The computer cars' stats
    // are derived from the player's, which are not changed.
    auto d = MakeSetUp({100, 100, 100, 100});
    d.carData[0].statMaxSpeed = 300;
    d.carData[0].statAcceleration = 2;
    d.PolishStats();
    EXPECT_FLOAT_EQ(d.carData[1].statMaxSpeed, 240);
    EXPECT_FLOAT_EQ(d.carData[2].statMaxSpeed, 270);
    EXPECT_FLOAT_EQ(d.carData[3].statMaxSpeed, 300);
    EXPECT_FLOAT_EQ(d.carData[1].statAcceleration, 1.6f);
    EXPECT_FLOAT_EQ(d.carData[0].statMaxSpeed, 300);

    // A player power of 0 makes 60 / 0 infinite in floating point. The clamp brings the factor
    // down to 1.2, so the player's 100 becomes 120 and no infinite speed reaches the car.
    auto zero = MakeSetUp({0, 50, 60});
    zero.carData[0].statMaxSpeed = 100;
    zero.PolishStats();
    EXPECT_FLOAT_EQ(zero.carData[2].statMaxSpeed, 120) << "an infinite ratio is clamped to 1.2";
}

TEST(RaceInitializeDataTest, TheRandomElementRepeatsAfterTheSameSeedAndCoversAllFive) {
    auto picks = [](int seed) {
        // Seeding inside the helper restarts the engine's shared generator for each run; without
        // it the second run would carry on where the first stopped and the lists would differ.
        engine::Random::InitState(seed);
        std::vector<std::string> out;
        for (int i = 0; i < 200; ++i) out.push_back(RaceInitializeData_Car::Return_RandomElement());
        return out;
    };
    const std::vector<std::string> first = picks(1200);
    EXPECT_EQ(picks(1200), first);
    // Comparing whole sets fails on a missing element as well as on an unexpected one. The seed is
    // fixed, so the 200 draws give the same result on each run.
    std::set<std::string> seen(first.begin(), first.end());
    EXPECT_EQ(seen, (std::set<std::string>{"red", "green", "blue", "light", "dark"}));
}

TEST(RaceInitializeDataTest, PowerQueriesTeamsAndNameLists) {
    // The player has the highest power of all, so the 120 expected as the highest shows that the
    // player's car is left out of these queries.
    auto d = MakeSetUp({300, 80, 120});
    EXPECT_EQ(d.Return_LowestAIPower(), 80);
    EXPECT_EQ(d.Return_HighestAIPower(), 120);
    EXPECT_EQ(d.Return_Cars(), (std::vector<std::string>{"car0", "car1", "car2"}));
    EXPECT_EQ(d.Return_Enemies(), 2);
    EXPECT_FALSE(d.Return_TeamRace());
    // The player already counts as a team member, so car 1 makes two and car 2 makes three. The
    // answer changes only with the third.
    d.carData[1].playerTeam = true;
    EXPECT_FALSE(d.Return_TeamRace()) << "one team-mate is not a team race";
    d.carData[2].playerTeam = true;
    EXPECT_TRUE(d.Return_TeamRace());

    // With no computer cars both searches keep their starting values: a huge number for the lowest
    // and 0 for the highest. A caller that uses them for a range must expect the lowest to be
    // above the highest.
    auto alone = MakeSetUp({100});
    EXPECT_GT(alone.Return_LowestAIPower(), 1e38f);
    EXPECT_EQ(alone.Return_HighestAIPower(), 0);
    RaceInitializeData fresh;
    EXPECT_EQ(fresh.boss, -1);
    RaceInitializeData_Car car;
    EXPECT_EQ(car.curremtHealthPercent, 100);
    EXPECT_EQ(car.wheelsColor, (engine::Color{1, 1, 1, 1}));
}

class RaceResultDataTest : public ::testing::Test {
protected:
    // The text function is static and shared by all records, so it is cleared after each test;
    // otherwise the one set in the query test would change the texts seen by later tests.
    void TearDown() override { RaceResultData::return_TextFunc.Clear(); }
    static std::chrono::system_clock::time_point At(int64_t seconds) {
        return std::chrono::system_clock::time_point(std::chrono::seconds(seconds));
    }
    testing_support::LocalZone zone_;
};

// The date and time texts are the player's local ones; the stamp, and so the file name, is UTC whatever the
// zone. The same moment in zones either side of UTC tells the two apart.
TEST_F(RaceResultDataTest, DatesAreLocalAndTheTimeStampIsUtc) {
    // In these zone strings the number is what must be added to local time to reach UTC, so EST5
    // lies behind UTC and JST-9 ahead. The texts put the day first, pad the minutes but not the
    // hour, and drop the seconds. In the last case 00:01:40 minus five hours is 19:01 on the
    // evening before, which is also in the previous year.
    struct Case {
        const char* zone;
        int64_t utcSeconds;
        const char* day;
        const char* time;
    } cases[] = {
        {"UTC0", 1801645500, "03/02/2027", "9:05"},      // 2027-02-03 09:05:00 UTC
        {"EST5", 1801645500, "03/02/2027", "4:05"},      // five hours west
        {"JST-9", 1801645500, "03/02/2027", "18:05"},    // nine hours east
        {"<-11>11", 1801645500, "02/02/2027", "22:05"},  // west enough to be the day before
        {"<+14>-14", 1801645500, "03/02/2027", "23:05"},
        {"EST5", 100, "31/12/1969", "19:01"},  // 1970-01-01 00:01:40 UTC
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.zone);
        // The zone has to be set before CalculateExtraInfo, because that call turns the moment
        // into local texts.
        testing_support::LocalZone::Set(c.zone);
        RaceResultData r;
        r.CalculateExtraInfo(At(c.utcSeconds));
        EXPECT_EQ(r.dateDay, c.day);
        EXPECT_EQ(r.dateTime, c.time);
        EXPECT_EQ(r.timeStamp, c.utcSeconds);
        EXPECT_EQ(RaceResultData::Return_FileName(r), "Race Result Data/" + std::to_string(c.utcSeconds));
    }
    // Part of a second is cut off, not rounded: 100.999 seconds still stamps 100.
    EXPECT_EQ(RaceResultData::Return_TimeStamp(At(100) + std::chrono::milliseconds(999)), 100);
}

TEST_F(RaceResultDataTest, QueriesScanTheCarsInOrder) {
    RaceResultData r;
    auto car = [](bool player, bool team, int order, bool dead, int score) {
        RaceResultCarData c;
        c.player = player;
        c.playerTeam = team;
        c.raceOrder = order;
        c.carDead = dead;
        c.score = score;
        c.carName = player ? "Falcon" : "Other";
        c.raceTime = 83.456f;
        return c;
    };
    // The list order differs from the race order on purpose of the checks below: the player is at
    // index 2 but finished third, and the destroyed car comes first with race order 0.
    r.Set_CarData({car(false, false, 0, true, 0), car(false, false, 1, false, 4),
                   car(true, true, 3, false, 2), car(false, true, 2, false, 3)});
    EXPECT_EQ(r.Return_PlayerOrder(), 2) << "an index in the car list, not a position";
    // The argument counts from 0 while raceOrder counts from 1: 0 finds the car with race order 1,
    // and 3 would need a race order of 4, which no car has.
    EXPECT_EQ(r.Return_DataByOrder(0), &r.carData[1]);
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(r.Return_DataByOrder(i), &r.carData[0]) << "destroyed car by order " << i;
    EXPECT_EQ(r.Return_DataByOrder(3), nullptr);
    // The number picks among the destroyed cars, not from the whole list, so with one such car 0
    // finds it and 1 gives null.
    EXPECT_EQ(r.Return_DeadCar(0), &r.carData[0]);
    EXPECT_EQ(r.Return_DeadCar(1), nullptr);
    // The team queries count within their own team in list order. The player's team is at indices
    // 2 and 3, so number 1 is index 3. The destroyed car counts as number 0 of the enemies, which
    // makes index 1 their number 1.
    EXPECT_EQ(r.Return_PlayerTeamCar(1), &r.carData[3]);
    EXPECT_EQ(r.Return_EnemyTeamCar(1), &r.carData[1]);
    // Team points are the sums of the scores, 2 + 3 for the player's team and 0 + 4 for the
    // enemies.
    EXPECT_EQ(r.Return_PlayerTeamPoints(), 5);
    EXPECT_EQ(r.Return_EnemyTeamPoints(), 4);
    EXPECT_EQ(r.Return_TotalEnemies(), 2);
    EXPECT_EQ(r.Return_TotalPlayers(), 2);
    // 83.456 seconds is one minute, 23 seconds and 456 milliseconds, padded to two, two and three
    // digits.
    EXPECT_EQ(r.Return_Time(), "01 : 23 : 456");
    r.stars = 2;
    EXPECT_EQ(r.Return_Stars(), "Stars: 2");
    EXPECT_EQ(r.Return_PlayerCar_String(), "Falcon");
    // Only the word goes through the text function; the colon and the number are added afterwards.
    // While no function is set, the code itself serves as the text.
    RaceResultData::return_TextFunc.Set(+[](const std::string& code) { return "<" + code + ">"; });
    EXPECT_EQ(r.Return_Stars(), "<Stars>: 2");

    // Order 0 is also the answer when the player is first in the list. A null from
    // Return_PlayerCar is what tells a record without a player apart.
    RaceResultData empty;
    EXPECT_EQ(empty.Return_PlayerOrder(), 0);
    EXPECT_EQ(empty.Return_PlayerCar(), nullptr);
    EXPECT_EQ(empty.Return_Time(), "");
}

TEST_F(RaceResultDataTest, SavedLayoutNamesAndDefaults) {
    RaceResultData r;
    Names n;
    r.Fields(n);
    // Compares spelling and order together, so adding, renaming or moving a saved field fails
    // here.
    EXPECT_EQ(n.names, (std::vector<std::string>{
                           "version", "timeStamp", "dateDay", "dateTime", "raceWorld", "raceTrack", "mirror",
                           "gameMode", "difficulty", "trackLengthDistance", "trackRiseDistance", "carData",
                           "playerTeamPoints", "enemyTeamPoints", "stars", "usedAuto"}));
    RaceResultCarData c;
    Names cn;
    c.Fields(cn);
    // An assertion, because the lines after it index into the list. The size and the names at 9,
    // 16 and the end catch an inserted or removed field without spelling out all 31.
    ASSERT_EQ(cn.names.size(), 31u);
    EXPECT_EQ(cn.names[9], "statMaxHealth");
    EXPECT_EQ(cn.names[16], "raceOrder");
    EXPECT_EQ(cn.names.back(), "health");
    // A distance that was not set starts at -10000, not 0, so a reader must not take it for a
    // measured one.
    EXPECT_EQ(c.mediumDistanceLead, -10000);
    EXPECT_EQ(c.bestDistancePlayer, -10000);
    EXPECT_EQ(engine::FieldTypeOf<RaceResultData>().name, "Game.Race.General.RaceResultData");
    EXPECT_EQ(engine::FieldTypeOf<RaceResultCarData>().module, "Game.Race.General");
}

// These are static values, so the test holds only as long as nothing earlier in the same process
// has written to them.
TEST(RaceInputFeedbackDataTest, DefaultsBeforeAnySettingsCopy) {
    const bool switches[] = {RaceInputFeedbackData::gameRaceCamera,
                             RaceInputFeedbackData::gameRaceCameraEffects,
                             RaceInputFeedbackData::gameRaceHud,
                             RaceInputFeedbackData::gameRaceVisualsWorld,
                             RaceInputFeedbackData::gameRaceVisualsCar,
                             RaceInputFeedbackData::gameRaceVisualsCarModel,
                             RaceInputFeedbackData::gameRaceVisualsCarEffects,
                             RaceInputFeedbackData::gameRaceAudioCar,
                             RaceInputFeedbackData::gameRaceAudioWorld,
                             RaceInputFeedbackData::gameRaceAudioHud};
    for (bool s : switches) EXPECT_FALSE(s);
    EXPECT_TRUE(RaceInputFeedbackData::inputCameraMode);
    EXPECT_EQ(RaceInputFeedbackData::language, "English");
    EXPECT_FLOAT_EQ(RaceInputFeedbackData::resolutionScaler, 0.77f);
    EXPECT_EQ(RaceInputFeedbackData::qualityLevel, 3);
    // The current health comes first and the maximum second; both are plain numbers, so swapping
    // them would still compile.
    PlayerCarHealth h(40, 80);
    EXPECT_EQ(h.currentHealth, 40);
    EXPECT_EQ(h.maxHealth, 80);
}

class RaceResultFileTest : public testing_support::EngineTest {};

// Every completed race keeps a file of its own: races stamped with the same second move on to the next
// second that has no file, each record's stamp is the name it is saved under, and files already there stay.
TEST_F(RaceResultFileTest, EveryRaceKeepsItsFileEvenInTheSameSecond) {
    auto race = [](const char* world, int64_t stamp) {
        RaceResultData r;
        r.timeStamp = stamp;
        r.raceWorld = world;
        r.raceTrack = {2, 0};
        RaceResultCarData car;
        car.carName = "Falcon";
        car.raceOrder = 1;
        r.Set_CarData({car});
        return r;
    };
    // An earlier run's result at second 101.
    RaceResultData earlier = race("snowy", 101);
    // An assertion, because the expected names below depend on second 101 being taken.
    ASSERT_EQ(RaceResultData::Return_SaveRaceData(earlier),
              std::optional<std::string>("Race Result Data/101"));
    // The order of the cases matters, since each save takes a second from the ones after it. The
    // third race finds 100, 101 and 102 in use and gets 103, while 105 and then 104 are still free
    // and stay as asked. That leaves 100 to 105 full, so the race sent through the handler ends up
    // at 106.
    struct Case {
        const char* world;
        int64_t stamp;
        const char* file;
    } cases[] = {
        {"coast", 100, "Race Result Data/100"},
        {"desert", 100, "Race Result Data/102"},  // 100 and 101 are taken
        {"city", 100, "Race Result Data/103"},
        {"tropical", 105, "Race Result Data/105"},
        {"snowy", 104, "Race Result Data/104"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.world);
        RaceResultData r = race(c.world, c.stamp);
        EXPECT_EQ(RaceResultData::Return_SaveRaceData(r), std::optional<std::string>(c.file));
        // The save writes the second it settled on back into the record, so the name has to be
        // worked out after saving, not before.
        EXPECT_EQ(RaceResultData::Return_FileName(r), c.file) << "the record's stamp is its file's name";
    }
    // A null record is accepted and passed over without an error.
    RaceResultData::InvokeAddRaceData(nullptr);
    RaceResultData viaHandler = race("city", 100);
    RaceResultData::InvokeAddRaceData(&viaHandler);
    EXPECT_EQ(viaHandler.timeStamp, 106);

    // Reading starts only after all the saves, so a later race that had overwritten an earlier one
    // would show the wrong world here.
    for (auto& c : cases) {
        auto loaded = LocalData_System::Load_Local<RaceResultData>(c.file, false);
        ASSERT_NE(loaded, nullptr) << c.file;
        EXPECT_EQ(loaded->raceWorld, c.world);
        EXPECT_EQ(RaceResultData::Return_FileName(*loaded), c.file);
        EXPECT_EQ(loaded->raceTrack, (std::vector<int32_t>{2, 0}));
        ASSERT_EQ(loaded->carData.size(), 1u);
        EXPECT_EQ(loaded->carData[0].carName, "Falcon");
        // This field was never set, so it shows that the default survives saving and loading.
        EXPECT_EQ(loaded->carData[0].bestDistanceLead, -10000);
    }
    auto kept = LocalData_System::Load_Local<RaceResultData>("Race Result Data/101", false);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->raceWorld, "snowy");
}

TEST_F(RaceResultFileTest, AResultThatCannotBeSavedIsNoFile) {
    // The folder is made in advance, because it has to exist before its write permission can be
    // taken away. With read and execute left it can be listed and entered, but no file can be
    // created in it.
    std::filesystem::create_directories(dataDir + "/Race Result Data");
    std::filesystem::permissions(dataDir + "/Race Result Data",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    RaceResultData r;
    r.timeStamp = 100;
    std::optional<std::string> saved;
    {
        // Permission bits do not stop a privileged user, so the save runs within the scope of this
        // object. The braces end that scope before the permissions are put back.
        testing_support::WithoutFileOverride readOnly;
        saved = RaceResultData::Return_SaveRaceData(r);
    }
    // Full access returns before the checks, so the folder can be searched and removed again even
    // when one of them fails.
    std::filesystem::permissions(dataDir + "/Race Result Data", std::filesystem::perms::owner_all);
    // A failed save is reported as an empty optional instead of a name, and it must not leave a
    // partly written file under that name.
    EXPECT_FALSE(saved);
    EXPECT_FALSE(std::filesystem::exists(dataDir + "/Race Result Data/100"));
}
