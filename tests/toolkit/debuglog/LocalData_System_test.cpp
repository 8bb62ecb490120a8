/*
 * Saves records to files in the data folder and loads them back, with a strong interest in what
 * happens when either goes wrong. A save goes through a temporary file, so the tests compare the
 * earlier file byte for byte after each failure. Loads are tried with and without the flag that
 * asks for a default record when no readable file exists. Outcomes are also read from the captured
 * log, which works only because the fixture publishes a configuration that lets messages through.
 */
#include "toolkit/debuglog/LocalData_System.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "engine/core/Application.h"
#include "engine/serial/NrbfWriter.h"
#include "tests/support/FileFaults.h"
#include "tests/support/TestSupport.h"
#include "toolkit/debuglog/DebugLog_Config.h"

namespace {
namespace fs = std::filesystem;

// The defaults are what a newly created record holds, so 100 coins means "made new" and any other
// number means "read from a file".
struct SaveRecord {
    static constexpr std::string_view kClassName = "Game.General.TestSaveData";
    static constexpr std::string_view kModuleName = "Game.General";
    int32_t coins = 100;
    std::string language = "English";
    engine::List<std::string> cars{"starter"};
    void Fields(engine::FieldVisitor& v) {
        v("coins", coins);
        v("language", language);
        v("cars", cars);
    }
};
ENGINE_NRBF_RECORD(SaveRecord)

struct OtherRecord {
    static constexpr std::string_view kClassName = "Game.General.TestOtherData";
    static constexpr std::string_view kModuleName = "Game.General";
    float value = 2.5f;
    void Fields(engine::FieldVisitor& v) { v("value", value); }
};
ENGINE_NRBF_RECORD(OtherRecord)

// A record the files cannot carry: saving it fails inside the writer.
struct UnsavableRecord {
    // Has the same class and module names as SaveRecord, so a failure to save it comes from its
    // content and not from an unfamiliar name.
    static constexpr std::string_view kClassName = "Game.General.TestSaveData";
    static constexpr std::string_view kModuleName = "Game.General";
    engine::Vector3 at{};
    void Fields(engine::FieldVisitor& v) { v("at", at); }
};

// Runs each test in a data folder with logging switched on. The capture is a member and collects
// from the start of the test, so tests that count lines clear it before the step they examine.
class LocalDataTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        config_.logInBuilds = true;
        DebugLog_Config::instance = &config_;
    }
    void TearDown() override {
        DebugLog_Config::instance = nullptr;
        EngineTest::TearDown();
    }
    std::string Path(const std::string& name) const { return dataDir + "/" + name; }
    // Returns the raw bytes, read in binary so comparisons are exact. A file that cannot be opened
    // gives an empty string.
    std::string Contents(const std::string& name) const {
        std::ifstream in(Path(name), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    void Put(const std::string& name, const std::string& bytes) const {
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement.
        std::ofstream(Path(name), std::ios::binary) << bytes;
    }
    // Differs from a default record in both the coins and the list, so a load that quietly fell
    // back to defaults would be noticed.
    static SaveRecord Saved(int coins) {
        SaveRecord r;
        r.coins = coins;
        r.cars.push_back("racer");
        return r;
    }
    DebugLog_Config config_;
    testing_support::LogCapture log_;
};

std::vector<std::string> Texts(const testing_support::LogCapture& log) {
    std::vector<std::string> out;
    for (auto& l : log.lines()) out.push_back(l.text);
    return out;
}

TEST_F(LocalDataTest, SavedRecordLoadsBack) {
    LocalData_System::Save_Local(Saved(250), "settings.dat");
    auto loaded = LocalData_System::Load_Local<SaveRecord>("settings.dat", false);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->coins, 250);
    // Two entries, not three: loading replaces the default "starter" entry instead of adding the
    // saved ones to it.
    EXPECT_EQ(loaded->cars, (engine::List<std::string>{"starter", "racer"}));
    EXPECT_EQ(Texts(log_), (std::vector<std::string>{"Local Save.", "Local Load."}));
    // The temporary file must be gone once the save has completed.
    EXPECT_FALSE(fs::exists(LocalData_System::Return_TemporaryPath(Path("settings.dat"))));
}

TEST_F(LocalDataTest, SaveCreatesMissingFolders) {
    struct Case {
        const char* name;
        std::vector<const char*> folders;
    };
    // The last part of each name is the file, even when it has dots like a version or a date. The
    // folders are listed from the outside in.
    const Case cases[] = {
        {"Race Result Data/1767225600", {"Race Result Data"}},
        {"Recorded Matches/1.4.0/2026.12.26", {"Recorded Matches", "Recorded Matches/1.4.0"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Confirms the folders are absent first, or finding them after the save would prove
        // nothing.
        for (auto* f : c.folders) EXPECT_FALSE(fs::exists(Path(f)));
        LocalData_System::Save_Local(Saved(1), c.name);
        for (auto* f : c.folders) EXPECT_TRUE(fs::is_directory(Path(f)));
        auto loaded = LocalData_System::Load_Local<SaveRecord>(c.name, false);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->coins, 1);
    }
}

TEST_F(LocalDataTest, SaveIntoAnUnwritablePlaceReportsTheFailure) {
    Put("blocker", "a file where a folder should be");
    // Among these are a parent that is a plain file, a path climbing out of the data folder and an
    // absolute path.
    const char* names[] = {"blocker/settings.dat", "../outside.dat", "/etc/zorvanti.dat", ""};
    for (auto* name : names) {
        SCOPED_TRACE(name);
        // Cleared for each name, because exactly one line is expected per failed save.
        log_.Clear();
        EXPECT_FALSE(LocalData_System::Save_Local(Saved(3), name));
        ASSERT_EQ(log_.lines().size(), 1u);
        EXPECT_EQ(log_.lines()[0].level, engine::LogLevel::Error);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. The reason after the last colon is left open.
        EXPECT_EQ(log_.lines()[0].text.rfind("Local Save failed: " + std::string(name) + ": ", 0), 0u)
            << log_.lines()[0].text;
        EXPECT_FALSE(log_.Contains("Local Save.")) << "a failed save is not reported as saved";
    }
    // The refused path must not have produced a file beside the data folder either.
    EXPECT_FALSE(fs::exists(fs::path(dataDir).parent_path() / "outside.dat"));
    EXPECT_EQ(Contents("blocker"), "a file where a folder should be");
}

// The ways a real save fails: a read-only data folder, a disk that takes no more, a data folder that went
// away after the game started. Each save says it failed, logs what failed as an error, and leaves the file
// saved before it whole.
TEST_F(LocalDataTest, FailedSavesSayWhyAndKeepTheEarlierFile) {
    namespace ts = testing_support;
    // breakIt changes the folder once, before the second save. The object returned by during holds
    // its restriction for as long as it lives, and an empty pointer means there is none to hold.
    struct Case {
        const char* label;
        std::function<void(const std::string& dir)> breakIt;
        std::function<std::shared_ptr<void>()> during;  // held while saving
        const char* why;
        bool folderGone;
    };
    const std::string name = "Race Result Data/100";
    const Case cases[] = {
        {"read-only folder",
         [](const std::string& dir) {
             // Without the write permission no file can be created or renamed in the folder, while
             // the earlier one can still be opened and compared.
             fs::permissions(dir + "/Race Result Data", fs::perms::owner_read | fs::perms::owner_exec);
         },
         [] { return std::make_shared<ts::WithoutFileOverride>(); }, "Permission denied", false},
        {"full disk", [](const std::string&) {}, [] { return std::make_shared<ts::FileSizeLimit>(64); },
         "File too large", false},
        {"data folder gone", [](const std::string& dir) { fs::rename(dir, dir + "-moved"); },
         [] { return std::shared_ptr<void>(); }, "is missing", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case gets its own folder, because breaking it changes permissions or moves it away.
        const std::string dir = testing_support::MakeScratchDir("faults");
        engine::Application::SetPersistentDataPath(dir);
        ASSERT_TRUE(LocalData_System::Save_Local(Saved(41), name));
        std::ifstream in(dir + "/" + name, std::ios::binary);
        const std::string before((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // An empty earlier file would make the comparison at the end meaningless.
        ASSERT_FALSE(before.empty());
        c.breakIt(dir);
        log_.Clear();
        // Starts as true, so the check below passes only if the save itself returned false.
        bool saved = true;
        {
            // The restriction ends with this block. The checks and the cleanup that follow need
            // normal file access again.
            auto held = c.during();
            saved = LocalData_System::Save_Local(Saved(42), name);
        }
        EXPECT_FALSE(saved);
        ASSERT_EQ(log_.lines().size(), 1u);
        EXPECT_EQ(log_.lines()[0].level, engine::LogLevel::Error);
        EXPECT_NE(log_.lines()[0].text.find(c.why), std::string::npos) << log_.lines()[0].text;
        EXPECT_NE(log_.lines()[0].text.find(name), std::string::npos) << log_.lines()[0].text;
        // Creating missing folders applies below the data folder only. Recreating the data folder
        // itself would hide that it had vanished.
        EXPECT_EQ(fs::exists(dir), !c.folderGone) << "a data folder that went away is not made again";
        // The earlier file is where it was (moved with its folder, when the folder was), as it was.
        const std::string kept = c.folderGone ? dir + "-moved" : dir;
        std::ifstream again(kept + "/" + name, std::ios::binary);
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>()),
                  before);
        EXPECT_FALSE(fs::exists(dir + "/" + LocalData_System::Return_TemporaryPath(name)));
        // Gives the write permission back, without which the file inside could not be deleted.
        fs::permissions(kept + "/Race Result Data", fs::perms::owner_all);
        fs::remove_all(kept);
    }
    // The loop left the application pointing at a folder that no longer exists, so the fixture's
    // own is put back.
    engine::Application::SetPersistentDataPath(dataDir);
}

TEST_F(LocalDataTest, MissingFileWithCreateMakesTheDefaultRecord) {
    auto created = LocalData_System::Load_Local<SaveRecord>("meta.dat", true);
    ASSERT_TRUE(created);
    EXPECT_EQ(created->coins, 100);
    // The new record is saved at once, which the second line shows. That is why the next load
    // finds a file and logs only "Local Load."
    EXPECT_EQ(Texts(log_), (std::vector<std::string>{"New Save Data Created.", "Local Save."}));
    log_.Clear();
    auto again = LocalData_System::Load_Local<SaveRecord>("meta.dat", true);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->cars, engine::List<std::string>{"starter"});
    EXPECT_EQ(Texts(log_), std::vector<std::string>{"Local Load."});
}

TEST_F(LocalDataTest, MissingFileWithoutCreateIsNone) {
    EXPECT_FALSE(LocalData_System::Load_Local<SaveRecord>("meta.dat", false));
    // Asking without the create flag must leave no trace, neither a file nor a log line.
    EXPECT_FALSE(fs::exists(Path("meta.dat")));
    EXPECT_TRUE(log_.lines().empty());
}

TEST_F(LocalDataTest, CorruptFile) {
    const std::string corrupt = "\x00\x01\x02 not a record";
    Put("settings.dat", corrupt);
    EXPECT_FALSE(LocalData_System::Load_Local<SaveRecord>("settings.dat", false));
    // A load that may not create leaves an unreadable file exactly as it found it.
    EXPECT_EQ(Contents("settings.dat"), corrupt);
    EXPECT_TRUE(log_.lines().empty());

    // With the create flag, an unreadable file is treated like a missing one: the default record
    // replaces it and the same two lines are logged.
    auto replaced = LocalData_System::Load_Local<SaveRecord>("settings.dat", true);
    ASSERT_TRUE(replaced);
    EXPECT_EQ(replaced->coins, 100);
    EXPECT_EQ(Texts(log_), (std::vector<std::string>{"New Save Data Created.", "Local Save."}));
    auto reread = LocalData_System::Load_Local<SaveRecord>("settings.dat", false);
    ASSERT_TRUE(reread);
    EXPECT_EQ(reread->coins, 100);
}

TEST_F(LocalDataTest, OversizedFileIsUnreadable) {
    Put("settings.dat", "");
    // Extends the file to 65 MiB, which is 68,157,440 bytes, without the test having to write
    // them.
    fs::resize_file(Path("settings.dat"), 65u << 20);
    EXPECT_FALSE(LocalData_System::Load_Local<SaveRecord>("settings.dat", false));
    EXPECT_EQ(fs::file_size(Path("settings.dat")), 65u << 20);
    auto replaced = LocalData_System::Load_Local<SaveRecord>("settings.dat", true);
    ASSERT_TRUE(replaced);
    // The replacement is a small record of its own and keeps none of the old length.
    EXPECT_LT(fs::file_size(Path("settings.dat")), 1024u);
}

TEST_F(LocalDataTest, RecordOfAnotherClassLoadsAsItself) {
    LocalData_System::Save_Local(OtherRecord{}, "settings.dat");
    const std::string before = Contents("settings.dat");
    log_.Clear();
    // This form returns whatever class the file holds. The function passed in makes the default
    // record, and it is not needed here because the file is readable.
    auto record =
        LocalData_System::Load_LocalRecord("settings.dat", &engine::NrbfRecord::Make<SaveRecord>, true);
    ASSERT_TRUE(record);
    ASSERT_NE(record->As<OtherRecord>(), nullptr);
    EXPECT_EQ(record->As<OtherRecord>()->value, 2.5f);
    EXPECT_EQ(Texts(log_), std::vector<std::string>{"Local Load."});
    // The caller's class check turns it into none; the file stays as it was, even when asked to create.
    EXPECT_FALSE(LocalData_System::Load_Local<SaveRecord>("settings.dat", true));
    EXPECT_EQ(Contents("settings.dat"), before);
}

// A save that does not complete leaves the previous file whole and loadable.
TEST_F(LocalDataTest, InterruptedSaveKeepsThePreviousFile) {
    const std::string name = "settings.dat";
    // Built by the same function the save uses, so the test interferes with the very file the next
    // save will write.
    const std::string temporary = LocalData_System::Return_TemporaryPath(Path(name));
    LocalData_System::Save_Local(Saved(500), name);
    const std::string good = Contents(name);

    // A crash mid-save left a torn temporary file behind.
    Put(fs::path(temporary).filename().string(), good.substr(0, good.size() / 2));
    // The create flag makes this strict: if the torn file were taken for the real one, a default
    // record with 100 coins would come back instead of 500.
    auto loaded = LocalData_System::Load_Local<SaveRecord>(name, true);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->coins, 500);

    // The writer refuses the record: nothing is written at all.
    EXPECT_FALSE(LocalData_System::Save_Local(UnsavableRecord{}, name));
    EXPECT_EQ(Contents(name), good);

    // The temporary file cannot be written.
    fs::remove(temporary);
    // A directory with this name cannot be opened for writing as a file, so the save fails before
    // it gets to replacing anything.
    fs::create_directory(temporary);
    EXPECT_FALSE(LocalData_System::Save_Local(Saved(9), name));
    EXPECT_EQ(Contents(name), good);
    fs::remove(temporary);

    // The next good save replaces the file and leaves no temporary file.
    EXPECT_TRUE(LocalData_System::Save_Local(Saved(9), name));
    auto now = LocalData_System::Load_Local<SaveRecord>(name, false);
    ASSERT_TRUE(now);
    EXPECT_EQ(now->coins, 9);
    EXPECT_FALSE(fs::exists(temporary));
}

TEST_F(LocalDataTest, NothingIsLoggedWhenTheBuildDoesNotLog) {
    // The published pointer refers to this very object, so the change takes effect at once.
    config_.logInBuilds = false;
    LocalData_System::Save_Local(Saved(1), "settings.dat");
    EXPECT_TRUE(LocalData_System::Load_Local<SaveRecord>("settings.dat", false));
    // Creating a default record is the case that would log most, and it still has to succeed
    // silently.
    EXPECT_TRUE(LocalData_System::Load_Local<SaveRecord>("demo.dat", true));
    EXPECT_TRUE(log_.lines().empty());
}

TEST_F(LocalDataTest, DirectoryInfoCreatesAndReturnsTheFolder) {
    std::string folder = Path("Race Result Data");
    EXPECT_EQ(LocalData_System::Return_DirectoryInfo(folder), fs::path(folder));
    EXPECT_TRUE(fs::is_directory(folder));
    // A second call on a folder that now exists returns the same path and does not count as an
    // error.
    EXPECT_EQ(LocalData_System::Return_DirectoryInfo(folder), fs::path(folder));
}

}  // namespace
