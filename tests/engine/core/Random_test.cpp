// The shared random sequence and the halves-to-even rounding the game's formulas use.

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "engine/core/Rounding.h"

namespace {

TEST(RandomTest, ReseedingRepeatsTheSequenceWhateverDrawsCameBefore) {
    // Mixes whole and float draws, so the repeat has to hold across both kinds: 20 rounds give 40
    // values.
    auto draws = [] {
        std::vector<float> out;
        for (int i = 0; i < 20; ++i) {
            out.push_back(static_cast<float>(engine::Random::Range(0, 1000)));
            out.push_back(engine::Random::Range(-2.0f, 5.0f));
        }
        return out;
    };
    engine::Random::InitState(4300);
    const std::vector<float> first = draws();
    // Moves the sequence on by one, so the next comparison passes only if seeding discards the
    // current state entirely.
    engine::Random::Range(0, 10);  // someone else drew in between
    engine::Random::InitState(4300);
    EXPECT_EQ(draws(), first);
    engine::Random::InitState(4400);
    EXPECT_NE(draws(), first);
}

TEST(RandomTest, IntegerRangesExcludeTheirUpperBoundAndReachEveryOtherValue) {
    struct Case {
        int min, max;
    };
    // The last range starts at the smallest int and holds three values. Its width still fits in an
    // int, so the subtraction below does not overflow.
    const Case cases[] = {{0, 2}, {1, 5}, {-3, 3}, {0, 5}, {-2147483647 - 1, -2147483647 + 2}};
    // A fixed seed makes the counts the same on every run, so the evenness check cannot fail by
    // chance now and then.
    engine::Random::InitState(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.min);
        std::map<int, int> seen;
        for (int i = 0; i < 4000; ++i) {
            const int v = engine::Random::Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            ++seen[v];
        }
        const int values = c.max - c.min;
        EXPECT_EQ(static_cast<int>(seen.size()), values);
        // Asks for at least about half the even share: with 5 values each should come up near 800
        // times and must pass 400.
        for (auto& [v, n] : seen) EXPECT_GT(n, 4000 / values / 2) << v;  // roughly even
    }
}

TEST(RandomTest, EmptyRangesGiveTheirLowerEnd) {
    struct Case {
        int min, max;
    };
    // Equal and reversed bounds both count as empty and give min, so callers need not order them
    // first.
    for (const Case c : {Case{3, 3}, Case{5, 2}, Case{0, -1}})
        EXPECT_EQ(engine::Random::Range(c.min, c.max), c.min);
    EXPECT_EQ(engine::Random::Range(2.0f, 2.0f), 2.0f);
    EXPECT_EQ(engine::Random::Range(3.0f, 1.0f), 3.0f);
    // A range of infinite width is treated like an empty one, so the result stays finite.
    EXPECT_EQ(engine::Random::Range(1.0f, INFINITY), 1.0f);
}

TEST(RandomTest, FloatDrawsAndDiscPointsStayInside) {
    engine::Random::InitState(9);
    // Both start at the opposite end of the unit range, so the first draws replace them.
    float low = 1, high = 0;
    for (int i = 0; i < 5000; ++i) {
        const float v = engine::Random::Range(0.5f, 1.5f);
        ASSERT_GE(v, 0.5f);
        // The float range may touch its upper bound, unlike the whole-number one, which excludes
        // it.
        ASSERT_LE(v, 1.5f);
        low = std::min(low, engine::Random::value());
        high = std::max(high, engine::Random::value());
        const engine::Vector2 p = engine::Random::insideUnitCircle();
        ASSERT_LE(p.x * p.x + p.y * p.y, 1.0f);
    }
    // Among 5000 even draws, missing the lowest or highest hundredth altogether is practically
    // impossible, so a failure here means that the draws do not fill the range.
    EXPECT_LT(low, 0.01f);
    EXPECT_GT(high, 0.99f);
}

TEST(RoundingTest, HalvesGoToTheEvenNeighbour) {
    struct Case {
        double value;
        int32_t expected;
    };
    // Ties go to the even side for both signs: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. The
    // values next to 2.5 show that only exact halves are treated so. Beyond the int32 range the
    // result is clamped to the nearest limit, and NaN gives 0.
    const Case cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {-3.5, -4},
        {0.5, 0},
        {1.5, 2},
        {237.84, 238},
        {2.4999999, 2},
        {2.5000001, 3},
        {-0.4, 0},
        {100, 100},
        {1e12, 2147483647},
        {-1e12, -2147483647 - 1},
        {NAN, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::math::RoundHalfToEven(c.value), c.expected) << c.value;
}

}  // namespace
