/*
 * Fixes the conventions for rotations: angles are in degrees, positive yaw turns forward to the
 * right and positive pitch turns it down.
 */
#include "engine/math/math.h"

#include <gtest/gtest.h>

namespace drav {
namespace {

TEST(Math, RotationsFollowTheWorldAxes) {
    EXPECT_LT(Distance(Euler({0, 90, 0}) * FORWARD, RIGHT), 1e-5f);
    EXPECT_LT(Distance(Euler({90, 0, 0}) * FORWARD, -UP), 1e-5f);
    EXPECT_LT(Distance(ToEuler(Euler({45, -120, 30})), {45, -120, 30}), 1e-3f);
    // None of these has length 1, and the second points straight up, where forward meets the up
    // axis.
    for (const Vec3 direction : {Vec3(1, 0, -1), Vec3(0, 2, 0), Vec3(-3, 1, 2)}) {
        EXPECT_LT(Distance(LookRotation(direction) * FORWARD, Normalized(direction)), 1e-5f);
    }
}

TEST(Math, AZeroVectorHasNoDirection) {
    EXPECT_EQ(Normalized(ZERO), ZERO);
    EXPECT_EQ(LookRotation(ZERO), NO_ROTATION);
}

}  // namespace
}  // namespace drav
