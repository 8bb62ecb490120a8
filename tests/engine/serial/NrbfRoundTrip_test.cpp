/*
 * Writes records to bytes in memory and reads them back with no outside program involved. Equality
 * is judged by comparing Dump texts, and the small structs below each break or bend one rule of
 * the format: no registration, no class name, a field type that cannot be stored, or a changed set
 * of members. Read finds the class through the registry, while ReadAs is told by its template
 * argument which class to expect.
 */
#include <gtest/gtest.h>

#include "engine/serial/NrbfReader.h"
#include "engine/serial/NrbfRegistry.h"
#include "engine/serial/NrbfWriter.h"
#include "tests/engine/serial/InteropRecords.h"

namespace {
using namespace interop;

// Reports a failed write but carries on with empty bytes, so the caller's own ASSERT on the read
// is what stops the test.
std::vector<uint8_t> Bytes(const InteropSettings& s) {
    std::string error;
    auto bytes = engine::NrbfWriter::Write(s, &error);
    EXPECT_TRUE(bytes) << error;
    return bytes.value_or(std::vector<uint8_t>{});
}

TEST(NrbfRoundTrip, RecordsReadBackEqual) {
    struct Case {
        const char* name;
        InteropSettings record;
    };
    Case cases[] = {{"sample", Sample()}, {"default", InteropSettings{}}, {"big", Big()}};
    for (auto& c : cases) {
        // Names the failing case in every message until the end of this pass of the loop.
        SCOPED_TRACE(c.name);
        std::string error;
        auto read = engine::NrbfReader::Read(Bytes(c.record), &error);
        ASSERT_TRUE(read) << error;
        auto* s = read->As<InteropSettings>();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(Dump(*s), Dump(c.record));
    }
}

TEST(NrbfRoundTrip, ReadAsRejectsAnotherClass) {
    auto other = engine::NrbfWriter::Write(InteropOther{});
    ASSERT_TRUE(other);
    EXPECT_FALSE(engine::NrbfReader::ReadAs<InteropSettings>(*other));
    auto read = engine::NrbfReader::Read(*other);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->As<InteropSettings>(), nullptr);
    ASSERT_NE(read->As<InteropOther>(), nullptr);
    EXPECT_EQ(read->className(), "Game.General.InteropOther");
    // Take hands the record out by value, where As only gives a pointer into what `read` holds.
    auto taken = read->Take<InteropOther>();
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->count, 5);
}

// Has both names, so it can be written, but has no ENGINE_NRBF_RECORD line, so Read cannot find
// it.
struct Unregistered {
    static constexpr std::string_view kClassName = "Game.General.Unregistered";
    static constexpr std::string_view kModuleName = "Game.General";
    int32_t a = 3;
    void Fields(engine::FieldVisitor& v) { v("a", a); }
};

TEST(NrbfRoundTrip, UnregisteredClassReadsAsNone) {
    auto bytes = engine::NrbfWriter::Write(Unregistered{});
    ASSERT_TRUE(bytes);
    std::string error;
    EXPECT_FALSE(engine::NrbfReader::Read(*bytes, &error));
    // The message has to name the class, so that a missing registration can be found from the
    // error alone.
    EXPECT_NE(error.find("Unregistered"), std::string::npos);
    // A known class under another module is another class.
    EXPECT_FALSE(engine::NrbfRegistry::Has("Game.General.InteropSettings", "Game.Race"));
    EXPECT_TRUE(engine::NrbfRegistry::Has("Game.General.InteropSettings", "Game.General"));
}

// Has no kClassName or kModuleName, so the writer has nothing to call it in a file.
struct Nameless {
    int32_t a = 0;
    void Fields(engine::FieldVisitor& v) { v("a", a); }
};
// Properly named, which leaves the Vector3 field as the one reason for refusal.
struct WithVector {
    static constexpr std::string_view kClassName = "Game.General.WithVector";
    static constexpr std::string_view kModuleName = "Game.General";
    engine::Vector3 at{};
    void Fields(engine::FieldVisitor& v) { v("at", at); }
};
struct WithNamelessChild {
    static constexpr std::string_view kClassName = "Game.General.WithNamelessChild";
    static constexpr std::string_view kModuleName = "Game.General";
    // Starts with one item, so the writer meets an actual Nameless below a record that is itself
    // properly named.
    engine::List<Nameless> items{Nameless{}};
    void Fields(engine::FieldVisitor& v) { v("items", items); }
};

TEST(NrbfRoundTrip, WriterRefusesWhatTheFilesCannotCarry) {
    std::string error;
    EXPECT_FALSE(engine::NrbfWriter::Write(Nameless{}, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(engine::NrbfWriter::Write(WithVector{}, &error));
    EXPECT_FALSE(engine::NrbfWriter::Write(WithNamelessChild{}, &error));
}

// Fields added to a record after files were saved keep their defaults; members the record no longer
// declares are skipped.
struct SettingsV1 {
    static constexpr std::string_view kClassName = "Game.General.Versioned";
    static constexpr std::string_view kModuleName = "Game.General";
    int32_t kept = 1;
    std::string dropped = "gone";
    void Fields(engine::FieldVisitor& v) {
        v("kept", kept);
        v("dropped", dropped);
    }
};
// Shares its class and module names with SettingsV1, so it accepts the same file. It visits
// `added` first, although the file has `kept` first: matching by position would go wrong here.
struct SettingsV2 {
    static constexpr std::string_view kClassName = "Game.General.Versioned";
    static constexpr std::string_view kModuleName = "Game.General";
    int32_t kept = 0;
    float added = 9.5f;
    void Fields(engine::FieldVisitor& v) {
        v("added", added);
        v("kept", kept);
    }
};
// Declares `kept` as text where the file holds an integer. Unlike a missing member, which leaves
// the default, a member of the wrong type fails the read.
struct SettingsWrongType {
    static constexpr std::string_view kClassName = "Game.General.Versioned";
    static constexpr std::string_view kModuleName = "Game.General";
    std::string kept;
    void Fields(engine::FieldVisitor& v) { v("kept", kept); }
};

TEST(NrbfRoundTrip, MembersAreMatchedByName) {
    SettingsV1 old;
    // Differs from the defaults in both versions (1 and 0), so 77 can only have come from the
    // file.
    old.kept = 77;
    auto bytes = engine::NrbfWriter::Write(old);
    ASSERT_TRUE(bytes);
    auto now = engine::NrbfReader::ReadAs<SettingsV2>(*bytes);
    ASSERT_TRUE(now);
    EXPECT_EQ(now->kept, 77);
    EXPECT_EQ(now->added, 9.5f);
    std::string error;
    EXPECT_FALSE(engine::NrbfReader::ReadAs<SettingsWrongType>(*bytes, &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
