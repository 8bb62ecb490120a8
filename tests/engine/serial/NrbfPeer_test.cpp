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
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }
    std::string dir_;
};

std::string Hex(const std::vector<uint8_t>& b, size_t at) {
    std::string out;
    char buf[4];
    for (size_t i = at >= 16 ? at - 16 : 0; i < b.size() && i < at + 48; ++i) {
        std::snprintf(buf, sizeof buf, "%02x", b[i]);
        out += buf;
        out += i + 1 == at ? '|' : ' ';
    }
    return out;
}

struct Variant {
    const char* name;
    InteropSettings record;
};
std::vector<Variant> Variants() {
    return {{"sample", Sample()}, {"default", InteropSettings{}}, {"big", Big()}};
}

TEST_F(NrbfPeer, WeReadWhatTheFormatterWrote) {
    for (auto& v : Variants()) {
        SCOPED_TRACE(v.name);
        auto bytes = FormatterPeer::Write(v.name, dir_);
        ASSERT_TRUE(bytes);
        std::string error;
        auto read = engine::NrbfReader::Read(*bytes, &error);
        ASSERT_TRUE(read) << error;
        ASSERT_NE(read->As<InteropSettings>(), nullptr);
        EXPECT_EQ(Dump(*read->As<InteropSettings>()), Dump(v.record));
    }
}

TEST_F(NrbfPeer, FormatterReadsWhatWeWrote) {
    for (auto& v : Variants()) {
        SCOPED_TRACE(v.name);
        auto ours = engine::NrbfWriter::Write(v.record);
        ASSERT_TRUE(ours);
        auto printed = FormatterPeer::Read(*ours, dir_);
        ASSERT_TRUE(printed) << "the formatter could not read our file";
        EXPECT_EQ(*printed, Dump(v.record));
    }
}

TEST_F(NrbfPeer, SameRecordSameBytes) {
    for (auto& v : Variants()) {
        SCOPED_TRACE(v.name);
        auto theirs = FormatterPeer::Write(v.name, dir_);
        auto ours = engine::NrbfWriter::Write(v.record);
        ASSERT_TRUE(theirs && ours);
        EXPECT_EQ(*ours, *theirs);
        if (*ours != *theirs) {
            size_t i = 0;
            while (i < ours->size() && i < theirs->size() && (*ours)[i] == (*theirs)[i]) ++i;
            ADD_FAILURE() << "first difference at byte " << i << " of " << ours->size() << "/"
                          << theirs->size() << "\nours:   " << Hex(*ours, i)
                          << "\ntheirs: " << Hex(*theirs, i);
        }
    }
}

TEST_F(NrbfPeer, AnotherClassIsReturnedAsItself) {
    auto bytes = FormatterPeer::Write("other", dir_);
    ASSERT_TRUE(bytes);
    auto read = engine::NrbfReader::Read(*bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->As<InteropSettings>(), nullptr);
    ASSERT_NE(read->As<InteropOther>(), nullptr);
    EXPECT_EQ(read->As<InteropOther>()->count, 5);
    EXPECT_FALSE(engine::NrbfReader::ReadAs<InteropSettings>(*bytes));
}

}  // namespace
