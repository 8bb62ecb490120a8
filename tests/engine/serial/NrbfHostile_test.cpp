// Cut, damaged and hostile files read as no record, or as a whole record, and never crash or run away.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/serial/NrbfReader.h"
#include "engine/serial/NrbfRegistry.h"
#include "engine/serial/NrbfWriter.h"
#include "tests/engine/serial/InteropRecords.h"

namespace {
using namespace interop;

// A record that holds records of its own class, for cycles and shared sub-trees.
struct Tree {
    static constexpr std::string_view kClassName = "Game.General.Tree";
    static constexpr std::string_view kModuleName = "Game.General";
    int32_t depth = 0;
    std::vector<Tree> kids;
    void Fields(engine::FieldVisitor& v) {
        v("depth", depth);
        v("kids", kids);
    }
};
ENGINE_NRBF_RECORD(Tree)

// Whatever the reader makes of a file, it is either nothing or a record of a registered class.
void ExpectNoneOrRecord(const std::vector<uint8_t>& bytes) {
    auto read = engine::NrbfReader::Read(bytes);
    if (read) {
        EXPECT_TRUE(read->As<InteropSettings>() || read->As<InteropOther>() || read->As<Tree>());
    }
    InteropSettings into;
    engine::NrbfReader::ReadInto(bytes, engine::RecordRef(into));
}

TEST(NrbfHostile, EveryCutOfAFileReadsAsNone) {
    auto bytes = *engine::NrbfWriter::Write(Sample());
    for (size_t n = 0; n < bytes.size(); ++n) {
        std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<ptrdiff_t>(n));
        ASSERT_FALSE(engine::NrbfReader::Read(cut)) << "a file cut to " << n << " bytes still read";
    }
    EXPECT_TRUE(engine::NrbfReader::Read(bytes));
}

TEST(NrbfHostile, DamagedFilesReadAsNoneOrARecord) {
    const std::vector<uint8_t> bases[] = {*engine::NrbfWriter::Write(Sample()),
                                          *engine::NrbfWriter::Write(Big())};
    uint64_t state = 0x9E3779B97F4A7C15ull;
    auto next = [&] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    for (int round = 0; round < 3000; ++round) {
        std::vector<uint8_t> bytes = bases[round % 8 == 0 ? 1 : 0];
        int flips = 1 + static_cast<int>(next() % 4);
        for (int f = 0; f < flips; ++f) {
            size_t at = next() % bytes.size();
            // Half the flips write values that matter most to a parser: lengths and ids near the limits.
            static const uint8_t kEdges[] = {0x00, 0x01, 0x7F, 0x80, 0xFF, 0x0D, 0x0E, 0x09};
            bytes[at] = next() % 2 ? static_cast<uint8_t>(next()) : kEdges[next() % sizeof kEdges];
        }
        SCOPED_TRACE(round);
        ExpectNoneOrRecord(bytes);
    }
}

// Writes raw stream bytes for the hand-made hostile files.
struct Stream {
    std::vector<uint8_t> b;
    Stream& U8(uint8_t v) {
        b.push_back(v);
        return *this;
    }
    Stream& I32(int32_t v) {
        uint8_t raw[4];
        std::memcpy(raw, &v, 4);
        b.insert(b.end(), raw, raw + 4);
        return *this;
    }
    Stream& Text(std::string_view s) {
        U8(static_cast<uint8_t>(s.size()));
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
    Stream& Header() { return U8(0).I32(1).I32(-1).I32(1).I32(0); }
    Stream& Library() {
        return U8(12).I32(2).Text("Game.General, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    }
    // The class record of Tree with the given id, its "kids" member a reference to `kids`.
    Stream& TreeClass(int32_t id, int32_t kids, bool first) {
        if (!first) return U8(1).I32(id).I32(1).I32(0).U8(9).I32(kids);
        U8(5).I32(id).Text("Game.General.Tree").I32(2).Text("depth").Text("kids");
        U8(0).U8(4).U8(8).Text("Game.General.Tree[]").I32(2).I32(2);
        return I32(0).U8(9).I32(kids);
    }
    // A Tree array whose slots all refer to `item`.
    Stream& TreeArray(int32_t id, int32_t length, int32_t item) {
        U8(7).I32(id).U8(0).I32(1).I32(length).U8(4).Text("Game.General.Tree").I32(2);
        for (int32_t i = 0; i < length; ++i) U8(9).I32(item);
        return *this;
    }
    // `levels` trees, each holding the next level twice, down to a leaf.
    Stream& SharedTrees(int32_t levels) {
        for (int32_t level = 0; level < levels; ++level) {
            int32_t tree = 1 + 2 * level, array = tree + 1;
            TreeClass(tree, array, level == 0).TreeArray(array, 2, tree + 2);
        }
        return TreeClass(1 + 2 * levels, 2 + 2 * levels, false).TreeArray(2 + 2 * levels, 0, 0);
    }
    Stream& End() { return U8(11); }
};

TEST(NrbfHostile, HandMadeFilesThatWouldRunAway) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> cases;
    {
        // A string array claiming two billion slots, all null in one run.
        Stream s;
        s.Header().Library().TreeClass(1, 3, true);
        s.U8(17).I32(3).I32(0x7FFFFFFF).U8(14).I32(0x7FFFFFFF).End();
        cases.push_back({"huge null run", s.b});
    }
    {
        // A primitive array claiming more items than the file has bytes.
        Stream s;
        s.Header().Library().TreeClass(1, 3, true).U8(15).I32(3).I32(0x40000000).U8(8).End();
        cases.push_back({"huge primitive array", s.b});
    }
    {
        // A tree whose child is the tree itself.
        Stream s;
        s.Header().Library().TreeClass(1, 3, true).TreeArray(3, 1, 1).End();
        cases.push_back({"cycle", s.b});
    }
    {
        // Thirty levels, each holding the next level twice: a billion trees if copied out naively.
        Stream s;
        s.Header().Library().SharedTrees(30).End();
        cases.push_back({"shared sub-trees", s.b});
    }
    {
        // Records nested in place ten thousand deep.
        Stream s;
        s.Header().Library();
        s.U8(5)
            .I32(1)
            .Text("Game.General.Box")
            .I32(1)
            .Text("inner")
            .U8(4)
            .Text("Game.General.Box")
            .I32(2)
            .I32(2);
        for (int i = 0; i < 10000; ++i) s.U8(1).I32(-2 - i).I32(1);
        cases.push_back({"deep nesting", s.b});
    }
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(engine::NrbfReader::Read(c.bytes, &error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(NrbfHostile, SharedSubTreesWithinTheAllowanceRead) {
    // The same hand-made shape, shallow enough to be a plausible file, reads whole.
    Stream s;
    s.Header().Library().SharedTrees(3).End();
    std::string error;
    auto tree = engine::NrbfReader::ReadAs<Tree>(s.b, &error);
    ASSERT_TRUE(tree) << error;
    ASSERT_EQ(tree->kids.size(), 2u);
    ASSERT_EQ(tree->kids[1].kids.size(), 2u);
    EXPECT_EQ(tree->kids[1].kids[0].kids.size(), 2u);
}

}  // namespace
