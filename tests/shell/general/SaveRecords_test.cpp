// The three save files: a first start and the next one, damaged and foreign files, the platform formatter
// reading ours and writing its own, and saves cut short by a kill.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/JsonFields.h"
#include "engine/serial/NrbfReader.h"
#include "engine/serial/NrbfWriter.h"
#include "shell/general/DemoData.h"
#include "shell/general/MetaData.h"
#include "shell/general/SaveRecordFile.h"
#include "shell/general/SettingsData.h"
#include "tests/shell/general/RecordsPeer.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// A progress record from a later version of the game: the same class with one member more.
struct FutureMetaData {
    // Carries the progress record's own class and module names, so the extra member is all that
    // sets it apart in the file.
    static constexpr std::string_view kClassName = "Game.General.MetaData";
    static constexpr std::string_view kModuleName = "Game.General";
    MetaData base;
    int32_t gems = 40;
    // Visits the base record's fields first and gems last, so the unknown member follows those the
    // loader already knows.
    void Fields(engine::FieldVisitor& v) {
        base.Fields(v);
        v("gems", gems);
    }
};

// Another record class of the same module that could end up under a save file's name.
struct OtherRecord {
    static constexpr std::string_view kClassName = "Game.General.OtherRecord";
    static constexpr std::string_view kModuleName = "Game.General";
    int32_t count = 5;
    void Fields(engine::FieldVisitor& v) { v("count", count); }
};

// Binary mode keeps the comparison exact to the byte. A file that cannot be opened gives an empty
// string, the same result as an empty file.
std::string Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Replaces whatever the file held. The stream is a temporary that closes at the end of the
// statement, so the bytes have left its buffer before the caller loads them.
void Put(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// Serialises in memory and touches no save file. When the writer returns nothing, the result is an
// empty string.
template <class T>
std::string Written(const T& record) {
    auto bytes = engine::NrbfWriter::Write(record);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// Gives a text form of all the fields a record visits, so two records can be compared whole
// without naming each member. The parameter is not const because the visiting Fields method is not
// const either, which is why a const record needs a cast at the call.
template <class T>
std::string Json(T& record) {
    return engine::ToJson(record).dump();
}

class SaveRecordsTest : public testing_support::EngineTest {
protected:
    // The records and the event are static and outlive a test. The event has to be cleared because
    // the tests add lambdas that hold references to their own local counters, and a later Load
    // would call them after those counters are gone.
    void TearDown() override {
        SettingsData::instance.reset();
        MetaData::instance.reset();
        DemoData::instance.reset();
        MetaData::onDataCreatedAction.Clear();
        EngineTest::TearDown();
    }
    fs::path File(const std::string& name) const { return fs::path(dataDir) / name; }

    // A record whose values agree with each other: two cars, car tier 2 and world tier 2, so
    // loading finds no tier to bring back into range. The 950 coins tell it from a new record,
    // which has none.
    MetaData Progress() const {
        MetaData m;
        m.race = 23;
        m.carTier = 2;
        m.worldTier = 2;
        m.worldTierRacesComplete = 3;
        // Tiers count from 1 and the list from 0, so car tier 2 uses the second entry here.
        m.cars = engine::List<MetaData_Car>{{1, 2, 3, 0}, {4, 0, 1, 2}};
        m.bonusPower = 10;
        m.lastRaceSeenAd = 21;
        m.ftueStep = 6;
        m.coins = 950;
        m.boosts = 4;
        m.evo = true;
        m.noAds = true;
        m.timePlayed = 3600;
        return m;
    }
};

TEST_F(SaveRecordsTest, AFirstStartWritesTheDefaultsAndTheNextStartReadsEveryFieldBack) {
    int created = 0;
    // Has to be added before the first Load, since that is the call that creates the record and
    // raises the event.
    MetaData::onDataCreatedAction.Add([&] { ++created; });
    SettingsData::Load();
    MetaData::Load();
    DemoData::Load();
    EXPECT_EQ(created, 1);
    for (const char* name : {"settings.dat", "meta.dat", "demo.dat"})
        EXPECT_TRUE(fs::exists(File(name))) << name;
    const SettingsData defaults;
    EXPECT_EQ(Json(*SettingsData::instance), Json(const_cast<SettingsData&>(defaults)));
    EXPECT_EQ(MetaData::instance->race, 1);
    EXPECT_EQ(MetaData::instance->cars.size(), 1u);
    EXPECT_EQ(DemoData::instance->playerCar, "feributef8");

    // Every field changed, saved and read back by the next start.
    SettingsData& s = *SettingsData::instance;
    s.language = "German";
    s.gameplayInputMode = 1;
    s.automaticBrake = false;
    s.volMusic = 0.25f;
    // Zero is a real benchmark result, while a record without one answers -1. The last check of
    // this test makes sure that zero comes back from the file as zero.
    s.Set_BenchmarkQuality(0);
    s.shunshafts = false;
    s.gameRaceAudioHud = false;
    ASSERT_TRUE(SettingsData::Save());
    *MetaData::instance = Progress();
    ASSERT_TRUE(MetaData::Save());
    DemoData::instance->carElement = "blue";
    ASSERT_TRUE(DemoData::Save());
    // The dumps are taken before the reload, so the comparison does not need the old records to
    // stay alive.
    const std::string settings = Json(s), meta = Json(*MetaData::instance), demo = Json(*DemoData::instance);

    SettingsData::Load();
    MetaData::Load();
    DemoData::Load();
    // Still one: the second start found a file it could read and created nothing.
    EXPECT_EQ(created, 1);
    EXPECT_EQ(Json(*SettingsData::instance), settings);
    EXPECT_EQ(Json(*MetaData::instance), meta);
    EXPECT_EQ(Json(*DemoData::instance), demo);
    EXPECT_EQ(SettingsData::instance->Return_QualitySetByBenchmark(), 0);
}

// Each case plants a file as "meta.dat" and loads it. A readable file must keep its bytes and
// raise no event. An unreadable one must be moved aside unchanged, raise the event once and leave
// a new record on disk.
TEST_F(SaveRecordsTest, BadFilesGiveAUsableRecordAndAReadableSaveIsNeverReplaced) {
    const std::string good = Written(Progress());
    FutureMetaData future;
    future.base = Progress();
    struct Case {
        const char* what;
        std::string bytes;
        bool readable;  // the file is taken as the player's record and left as it is
    };
    std::string mutated = good;
    // Flips bits in bytes 40, 63, 86 and so on. XOR with a value other than zero changes each byte
    // it touches, and the first 40 bytes stay intact, so the damage is met further into the file.
    for (size_t i = 40; i < mutated.size(); i += 23) mutated[i] = static_cast<char>(mutated[i] ^ 0x5A);
    const Case cases[] = {
        {"a whole record", good, true},
        {"a later version with one member more", Written(future), true},
        {"cut in half", good.substr(0, good.size() / 2), false},
        {"bytes changed all over", mutated, false},
        {"another record class", Written(OtherRecord{}), false},
        {"empty", "", false},
        {"text", "not a record", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the copy an earlier case may have left, which would otherwise be taken for this
        // case's own. Nothing happens if there is none.
        fs::remove(SaveRecordFile::Return_AsidePath("meta.dat"));
        Put(File("meta.dat"), c.bytes);
        int created = 0;
        // The listener of the previous pass refers to a counter that no longer exists, so it must
        // go before Load can raise the event again.
        MetaData::onDataCreatedAction.Clear();
        MetaData::onDataCreatedAction.Add([&] { ++created; });
        MetaData::Load();
        ASSERT_NE(MetaData::instance, nullptr);
        MetaData& m = *MetaData::instance;
        // Compares addresses, so Car() must hand out the list's own entry and not a copy. The call
        // to at() throws for a tier outside the list, so this also checks that the tier lies
        // between 1 and the number of cars.
        EXPECT_EQ(&m.Car(), &m.cars.at(static_cast<size_t>(m.carTier - 1)));
        EXPECT_EQ(created, c.readable ? 0 : 1);
        if (c.readable) {
            EXPECT_EQ(Bytes(File("meta.dat")), c.bytes);
            // 950 comes from Progress(); a new record would show 0, as in the other branch.
            EXPECT_EQ(MetaData::instance->coins, 950);
            EXPECT_FALSE(fs::exists(SaveRecordFile::Return_AsidePath("meta.dat")));
        } else {
            // The bad file is kept aside and a new record took its place.
            EXPECT_EQ(MetaData::instance->coins, 0);
            EXPECT_EQ(Bytes(SaveRecordFile::Return_AsidePath("meta.dat")), c.bytes);
            // Reads the file itself, to show that the new record was saved and does not exist in
            // memory alone.
            auto back = LocalData_System::Load_Local<MetaData>("meta.dat", false);
            ASSERT_TRUE(back);
            EXPECT_EQ(back->race, 1);
        }
    }
}

// Shows the order of the repairs by example. Car tier 3 with one car makes the list grow to three,
// but 2147483647 falls back to tier 1 and leaves the list at one. The world tier may not pass the
// car tier, so 5 beside car tier 2 becomes 2. An empty list gets one car.
TEST_F(SaveRecordsTest, TiersOutOfRangeAreBroughtBackWithoutGrowingTheCarList) {
    struct Case {
        const char* what;
        int32_t carTier, worldTier;
        size_t cars;
        int32_t expectedCarTier, expectedWorldTier;
        size_t expectedCars;
    };
    const Case cases[] = {
        {"tier 0", 0, 0, 1, 1, 1, 1},
        {"negative tiers", -5, -9, 2, 1, 1, 2},
        {"tier past the list by a little", 3, 3, 1, 3, 3, 3},
        {"world tier past the car tier", 2, 5, 2, 2, 2, 2},
        {"tier 2147483647", 2147483647, 1, 1, 1, 1, 1},
        {"no car records at all", 1, 1, 0, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MetaData m;
        m.carTier = c.carTier;
        m.worldTier = c.worldTier;
        // A count of 0 gives an empty list, the case where there is no entry for tier 1 to point
        // at.
        m.cars.assign(c.cars, MetaData_Car{});
        ASSERT_TRUE(LocalData_System::Save_Local(m, "meta.dat"));
        MetaData::Load();
        EXPECT_EQ(MetaData::instance->carTier, c.expectedCarTier);
        EXPECT_EQ(MetaData::instance->worldTier, c.expectedWorldTier);
        EXPECT_EQ(MetaData::instance->cars.size(), c.expectedCars);
        // Raising a stat needs an existing car entry behind the repaired tier. The entry starts at
        // its default level, so one increase must read as level 1.
        MetaData::instance->IncreaseStat(1);
        EXPECT_EQ(MetaData::instance->Return_Level(1), 1);
    }
}

// A valid progress record whose car tier is 2147483647 once made the car list grow to 2^31 entries.
TEST_F(SaveRecordsTest, TheHostileCarTierRecordLoadsSmall) {
    const std::string hostile = testing_support::ReadHostileInput("08_nrbf_metadata_cartier_intmax.dat");
    // An empty input would be loaded as a damaged file and replaced by a new record, so the size
    // checks below would say nothing about the huge tier.
    ASSERT_FALSE(hostile.empty());
    Put(File("meta.dat"), hostile);
    MetaData::Load();
    ASSERT_NE(MetaData::instance, nullptr);
    EXPECT_EQ(MetaData::instance->carTier, 1);
    EXPECT_LE(MetaData::instance->cars.size(), 2u);
    // Stat number 0 is the speed of the car in use, so reading it goes through the repaired tier
    // into the list.
    EXPECT_EQ(MetaData::instance->Return_Level(0), MetaData::instance->Car().stat_Speed);
    EXPECT_EQ(Bytes(File("meta.dat")), hostile);  // a readable save is left as it is
}

TEST_F(SaveRecordsTest, ASaveThatCannotBeWrittenIsReportedAndTheRecordStands) {
    // Creates the first save, which gives the later comparison a whole file to start from.
    MetaData::Load();
    const std::string before = Bytes(File("meta.dat"));
    // A directory standing where the temporary file should go makes the save fail whatever rights
    // the test runs with, which removing write permission would not do for root.
    fs::create_directory(LocalData_System::Return_TemporaryPath(File("meta.dat").string()));
    EXPECT_FALSE(MetaData::instance->GainCoins(30));
    // The coins are added in memory even though the call reports failure: 0 in the new record plus
    // 30.
    EXPECT_EQ(MetaData::instance->coins, 30);
    EXPECT_FALSE(MetaData::Save());
    // The save goes through the temporary path first, so a failure there leaves the previous file
    // as it was.
    EXPECT_EQ(Bytes(File("meta.dat")), before);
}

class FormatterInteropTest : public SaveRecordsTest {
protected:
    void SetUp() override {
        SaveRecordsTest::SetUp();
        // The skip returns from SetUp and keeps the test body from running, so it has to come
        // before Build, which needs the tools. TearDown still runs after it.
        if (!records_peer::CompilerPresent()) GTEST_SKIP() << "mcs/mono are not installed";
        std::string error;
        ASSERT_TRUE(records_peer::Build(error)) << error;
    }
};

// T must be the record class that the peer writes for this kind, or As gives null. A failed ASSERT
// leaves this helper and not the calling test, so the remaining kinds are still tried.
template <class T>
void ExpectBothWays(const std::string& kind, const std::string& dir) {
    SCOPED_TRACE(kind);
    // The platform's file read by us: every member as the platform itself reads it back...
    auto theirs = records_peer::Write(kind, dir);
    ASSERT_TRUE(theirs);
    auto record = engine::NrbfReader::Read(*theirs);
    ASSERT_TRUE(record);
    T* ours = record->template As<T>();
    ASSERT_NE(ours, nullptr);
    // The peer's reading of its own file is the reference for both directions: our view of that
    // file must match it, and so must its view of what we write.
    auto theirView = records_peer::Read(*theirs, dir);
    ASSERT_TRUE(theirView);
    EXPECT_EQ(records_peer::Describe(engine::RecordRef(*ours)), *theirView);
    // ...and written again by us, the same bytes, which the platform reads as the same record.
    auto again = engine::NrbfWriter::Write(*ours);
    ASSERT_TRUE(again);
    // Stricter than reading the same values: the layout of the file, spare array slots included,
    // has to survive our reading and writing.
    EXPECT_EQ(*again, *theirs);
    auto read = records_peer::Read(*again, dir);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, *theirView);
}

TEST_F(FormatterInteropTest, ThePlatformFormatterAndWeReadEachOthersFiles) {
    ExpectBothWays<SettingsData>("settings", dataDir);
    ExpectBothWays<MetaData>("meta", dataDir);  // three cars: the item array has a spare slot
    ExpectBothWays<DemoData>("demo", dataDir);
}

TEST_F(FormatterInteropTest, OurDefaultRecordsReadOnThePlatform) {
    SettingsData settings;
    MetaData meta;
    DemoData demo;
    struct Case {
        // One table holds three unrelated classes through this reference. The records are declared
        // before the table and so outlive it.
        engine::FieldRef record;
    };
    const Case cases[] = {
        {engine::RecordRef(settings)}, {engine::RecordRef(meta)}, {engine::RecordRef(demo)}};
    for (const Case& c : cases) {
        auto bytes = engine::NrbfWriter::Write(c.record);
        ASSERT_TRUE(bytes);
        auto read = records_peer::Read(*bytes, dataDir);
        ASSERT_TRUE(read) << c.record.type->name;
        EXPECT_EQ(*read, records_peer::Describe(c.record));
    }
}

// Saves in a child process killed at random moments: "meta.dat" always reads as one whole record that the
// child wrote, never as a new one. SAVE_SOAK_ROUNDS sets the rounds (the soak target runs a hundred).
TEST_F(SaveRecordsTest, AKillDuringSavesLeavesTheOldOrTheNewRecord) {
    const char* rounds = std::getenv("SAVE_SOAK_ROUNDS");
    // Four rounds when the variable is unset. Text that is no number turns into 0, and the lower
    // limit makes that one round, so the test never passes without a single kill.
    const int n = rounds ? std::max(1, std::atoi(rounds)) : 4;
    std::mt19937 rng(std::random_device{}());
    for (int round = 0; round < n; ++round) {
        SCOPED_TRACE(round);
        // Without this the wait below would end at once on the last round's file, before the new
        // child has written anything.
        fs::remove(File("meta.dat"));
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            MetaData m = Progress();
            // The child never leaves this loop, so it cannot return into the test runner; the
            // parent's kill ends it.
            for (int32_t i = 1000;; ++i) {
                m.race = i;
                // Every value follows from i, so a mix of two saves would show. For i = 1000 the
                // coins are 3000, the list has 1 + 1000 % 12 = 5 cars and the car tier is 5.
                m.coins = i * 3;
                m.cars.resize(static_cast<size_t>(1 + i % 12));
                m.carTier = static_cast<int32_t>(m.cars.size());
                LocalData_System::Save_Local(m, "meta.dat");
            }
        }
        while (!fs::exists(File("meta.dat"))) std::this_thread::yield();
        // Waits 0 to 19999 microseconds after the first whole save, so the kill can fall at
        // different points of a later one.
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % 20000));
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, so nothing can write to the file while it is read
        // below.
        waitpid(child, &status, 0);
        auto back = LocalData_System::Load_Local<MetaData>("meta.dat", false);
        ASSERT_TRUE(back) << "meta.dat did not read as a record";
        // The child starts counting at 1000 and a new record has race 1, so a smaller number would
        // mean the save was lost and replaced.
        EXPECT_GE(back->race, 1000);
        EXPECT_EQ(back->coins, back->race * 3);
        EXPECT_EQ(back->cars.size(), static_cast<size_t>(1 + back->race % 12));
        EXPECT_EQ(back->carTier, static_cast<int32_t>(back->cars.size()));
    }
}

}  // namespace
