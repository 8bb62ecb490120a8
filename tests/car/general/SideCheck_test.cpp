/*
 * Checks SideCheck's signed angle about the vertical axis, from a position and heading to a
 * target, over a table and degenerate headings.
 */
#include "car/general/SideCheck.h"

#include <gtest/gtest.h>

using engine::Vector3;

namespace {

TEST(SideCheckTest, SignedAngleSeenFromAbove) {
    struct Case {
        Vector3 target;
        float angle;
    };
    const Case cases[] = {{{0, 0, 5}, 0},    {{5, 0, 0}, 90}, {{-5, 0, 0}, -90},
                          {{0, 0, -5}, 180}, {{5, 3, 5}, 45}, {{0, 0, 0}, 0}};
    for (const Case& c : cases)
        EXPECT_NEAR(SideCheck::Return_AngleY({0, 0, 0}, {0, 0, 2}, c.target), c.angle, 1e-3f) << c.target.x;
}

TEST(SideCheckTest, HeadingLengthAndHeightDoNotMatter) {
    // Without heights the heading is (0, 0.001) and the offset (1, 0), hence 90.
    EXPECT_NEAR(SideCheck::Return_AngleY({1, 5, 1}, {0, 3, 0.001f}, {2, -4, 1}), 90, 1e-2f);
    EXPECT_EQ(SideCheck::Return_AngleY({0, 0, 0}, {0, 1, 0}, {3, 0, 3}), 0);  // no horizontal heading
}

}  // namespace
