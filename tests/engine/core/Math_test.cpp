// Angle helpers of the engine's maths.
#include "engine/core/Math.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

using namespace engine;

// The yaw read alone is the very yaw of the full angle read, upright, tilted, and straight up or down where
// yaw and roll share an axis.
TEST(MathAngles, YawAloneIsTheFullReadsYawToTheBit) {
    const std::vector<Quaternion> rotations = {
        Quaternion(1, 0, 0, 0),          Quaternion(1, -0.0f, -0.0f, -0.0f),  math::Euler({0, 35, 0}),
        math::Euler({0, -170, 0}),       math::Euler({12, 200, -7}),          math::Euler({89.9f, 40, 10}),
        math::Euler({90, 40, 10}),       math::Euler({-90, 300, 0}),          math::Euler({270, 15, 45}),
        math::AngleAxis(180, {0, 1, 0}), Quaternion(0.3f, 0.4f, -0.5f, 0.7f),  // not normalised
    };
    for (const Quaternion& q : rotations) {
        float full = math::EulerAngles(q).y, alone = math::EulerYaw(q);
        EXPECT_EQ(std::bit_cast<uint32_t>(alone), std::bit_cast<uint32_t>(full))
            << q.w << " " << q.x << " " << q.y << " " << q.z << ": " << alone << " vs " << full;
    }
}
