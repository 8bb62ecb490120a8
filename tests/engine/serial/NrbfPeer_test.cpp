// Files agree with the platform's own binary formatter, run as a separate C# program.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/serial/NrbfReader.h"
#include "engine/serial/NrbfWriter.h"
#include "tests/engine/serial/FormatterPeer.h"
#include "tests/engine/serial/InteropRecords.h"
#include "tests/support/TestSupport.h"

namespace {
using namespace interop;

// SetUp checks for the compiler first, so a machine without one skips these tests instead of
// failing them. After a skip or a failed ASSERT here the test body does not run, but TearDown
// still does.
class NrbfPeer : public ::testing::Test {
protected:
    void SetUp() override {
        if (!FormatterPeer::CompilerPresent()) GTEST_SKIP() << "no C# compiler (mcs) on this machine";
        std::string error;
        ASSERT_TRUE(FormatterPeer::Build(error)) << error;
        dir_ = testing_support::MakeScratchDir("nrbf-peer");
    }
    void TearDown() override {
        std::error_code ec;
        // dir_ is still empty when SetUp stopped early. The error_code overload keeps a failed
        // removal from throwing.
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }
    std::string dir_;
};

// Hex dump around byte `at`, with a bar just before that byte. For at = 100 it prints bytes 84 to
// 147, fewer if the data ends sooner.
std::string Hex(const std::vector<uint8_t>& b, size_t at) {
    std::string out;
    char buf[4];
    // Clamped to 0 because at - 16 would wrap round for an unsigned index below 16.
    for (size_t i = at >= 16 ? at - 16 : 0; i < b.size() && i < at + 48; ++i) {
        std::snprintf(buf, sizeof buf, "%02x", b[i]);
        out += buf;
        out += i + 1 == at ? '|' : ' ';
    }
    return out;
}

// One record both sides write: our bytes for it and the text both sides print for it.
struct Variant {
    const char* name;
    std::vector<uint8_t> ours;
    std::string dump;
};
template <class T>
Variant Make(const char* name, const T& record) {
    // A failed write becomes an empty vector, which FormatterReadsWhatWeWrote asserts against
    // before it calls the formatter.
    return {name, engine::NrbfWriter::Write(record).value_or(std::vector<uint8_t>{}), Dump(record)};
}
// The names are also passed to FormatterPeer::Write, so each must be one the C# program knows, and
// must stand for the same values there.
std::vector<Variant> Variants() {
    return {Make("sample", Sample()), Make("default", InteropSettings{}), Make("big", Big()),
            Make("mixed", Mixed())};
}

// A record of any other class yields its class name, so a wrong class shows up as a readable
// mismatch in the comparison.
std::string DumpOf(const engine::NrbfRecord& r) {
    if (auto* s = r.As<InteropSettings>()) return Dump(*s);
    if (auto* m = r.As<InteropMixed>()) return Dump(*m);
    return "class=" + std::string(r.className());
}

TEST_F(NrbfPeer, WeReadWhatTheFormatterWrote) {
    for (auto& v : Variants()) {
        SCOPED_TRACE(v.name);
        auto bytes = FormatterPeer::Write(v.name, dir_);
        ASSERT_TRUE(bytes);
        std::string error;
        auto read = engine::NrbfReader::Read(*bytes, &error);
        ASSERT_TRUE(read) << error;
        EXPECT_EQ(DumpOf(*read), v.dump);
    }
}

TEST_F(NrbfPeer, FormatterReadsWhatWeWrote) {
    for (auto& v : Variants()) {
        SCOPED_TRACE(v.name);
        ASSERT_FALSE(v.ours.empty());
        auto printed = FormatterPeer::Read(v.ours, dir_);
        ASSERT_TRUE(printed) << "the formatter could not read our file";
        EXPECT_EQ(*printed, v.dump);
    }
}

TEST_F(NrbfPeer, SameRecordSameBytes) {
    for (auto& v : Variants()) {
        SCOPED_TRACE(v.name);
        auto theirs = FormatterPeer::Write(v.name, dir_);
        ASSERT_TRUE(theirs);
        EXPECT_EQ(v.ours, *theirs);
        if (v.ours != *theirs) {
            // If one file is a prefix of the other, i stops at the shorter length and that side's
            // dump ends at the bar.
            size_t i = 0;
            while (i < v.ours.size() && i < theirs->size() && v.ours[i] == (*theirs)[i]) ++i;
            ADD_FAILURE() << "first difference at byte " << i << " of " << v.ours.size() << "/"
                          << theirs->size() << "\nours:   " << Hex(v.ours, i)
                          << "\ntheirs: " << Hex(*theirs, i);
        }
    }
}

TEST_F(NrbfPeer, AnotherClassIsReturnedAsItself) {
    auto bytes = FormatterPeer::Write("other", dir_);
    ASSERT_TRUE(bytes);
    auto read = engine::NrbfReader::Read(*bytes);
    ASSERT_TRUE(read);
    // As gives null for a class that does not match, while ReadAs refuses the whole file.
    EXPECT_EQ(read->As<InteropSettings>(), nullptr);
    ASSERT_NE(read->As<InteropOther>(), nullptr);
    EXPECT_EQ(read->As<InteropOther>()->count, 5);
    EXPECT_FALSE(engine::NrbfReader::ReadAs<InteropSettings>(*bytes));
}

}  // namespace
