#include "engine/physics/PairIndex.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <vector>

using engine::detail::PairIndex;

namespace {

uint64_t Key(int a, int b) {
    return static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32 | static_cast<uint32_t>(b);
}

// Every key the reference holds is found with its slot, and a few that it does not hold are not.
void ExpectSame(const PairIndex& index, const std::map<uint64_t, uint32_t>& reference,
                const std::vector<uint64_t>& absent) {
    ASSERT_EQ(index.size(), reference.size());
    for (const auto& [key, slot] : reference) ASSERT_EQ(index.Find(key), slot) << key;
    for (uint64_t key : absent) {
        if (!reference.count(key)) {
            ASSERT_EQ(index.Find(key), PairIndex::kNone) << key;
        }
    }
}

TEST(PairIndexTest, FindsWhatWasFiledThroughGrowthAndErasure) {
    // Erasing from the middle of long probe runs is where a table that closes its holes goes wrong: a key
    // further along its run must still be found from its home afterwards.
    struct Case {
        const char* name;
        int keys;          // filed before the erasures
        int eraseEvery;    // every n-th key filed is erased again
        bool negativeIds;  // ids below zero fill the key's high bits
    };
    const Case cases[] = {
        {"a few pairs, none erased", 5, 0, false},
        {"one table's worth, every other erased", 32, 2, false},
        {"growth over several doublings, every third erased", 3000, 3, false},
        {"negative ids, every erased but one in seven", 700, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PairIndex index;
        std::map<uint64_t, uint32_t> reference;
        std::vector<uint64_t> keys;
        for (int i = 0; i < c.keys; ++i) {
            const int a = c.negativeIds ? -1 - i : i, b = a + 1 + i % 7;
            const uint64_t key = Key(a, b);
            index.Insert(key, static_cast<uint32_t>(i));
            reference[key] = static_cast<uint32_t>(i);
            keys.push_back(key);
        }
        ExpectSame(index, reference, {Key(-5, 99), Key(100000, 100001)});
        for (int i = 0; i < c.keys; ++i) {
            const bool erase = c.eraseEvery > 0 && (c.eraseEvery == 1 ? i % 7 != 0 : i % c.eraseEvery == 0);
            if (!erase) continue;
            EXPECT_TRUE(index.Erase(keys[i]));
            reference.erase(keys[i]);
            EXPECT_FALSE(index.Erase(keys[i]));  // gone already
        }
        ExpectSame(index, reference, keys);
    }
}

TEST(PairIndexTest, AgreesWithAMapOverLongRandomChurn) {
    // Pairs come and go as a race's contacts do: mostly the same few hundred, some new, some leaving.
    struct Case {
        unsigned seed;
        int ids;  // the instance ids drawn from
        int operations;
    };
    const Case cases[] = {{1, 40, 20000}, {2, 400, 50000}, {3, 4000, 50000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        std::mt19937 random(c.seed);
        std::uniform_int_distribution<int> id(0, c.ids), op(0, 2);
        PairIndex index;
        std::map<uint64_t, uint32_t> reference;
        for (int i = 0; i < c.operations; ++i) {
            const int a = id(random), b = id(random);
            const uint64_t key = Key(std::min(a, b), std::max(a, b) + 1);
            const bool filed = reference.count(key) != 0;
            if (op(random) == 0) {
                ASSERT_EQ(index.Erase(key), filed);
                reference.erase(key);
            } else if (!filed) {
                index.Insert(key, static_cast<uint32_t>(i));
                reference[key] = static_cast<uint32_t>(i);
            } else {
                ASSERT_EQ(index.Find(key), reference[key]);
            }
        }
        ExpectSame(index, reference, {Key(0, 0), Key(c.ids + 5, c.ids + 9)});
        index.Clear();
        EXPECT_EQ(index.size(), 0u);
        if (!reference.empty()) {
            EXPECT_EQ(index.Find(reference.begin()->first), PairIndex::kNone);
        }
    }
}

}  // namespace
