/*
 * Checks LookRotation and Slerp by what the resulting rotations do to the axis vectors and by the
 * angle between rotations, not by their raw components. That way two ways of writing the same
 * rotation count as equal.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Quaternion.h"

namespace {

using Engine::Quaternion;
using Engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(QuaternionHelpersTest, LookRotationTurnsForwardOntoTheDirectionAndKeepsUpUpwards) {
    // The last two run along the up axis, where up gives no hint of how to roll. Some are not of
    // unit length, hence the comparison with the normalized direction.
    const Vector3 directions[] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-3, 0, 4}, {1, -1, 1}, {0, 1, 0}, {0, -1, 0}};
    for (Vector3 direction : directions) {
        SCOPED_TRACE(::testing::Message() << direction.x << "," << direction.y << "," << direction.z);
        const Quaternion q = Quaternion::LookRotation(direction);
        ExpectNear(q * Vector3::forward(), direction.normalized());
        EXPECT_GE((q * Vector3::up()).y, -1e-4f) << "never upside down";
        EXPECT_NEAR(Vector3::Dot(q * Vector3::right(), q * Vector3::forward()), 0, 1e-4f);
    }
    // A yaw of 90 degrees looks along +x, as a walker turned by Euler(0, 90, 0) does.
    EXPECT_LT(Quaternion::Angle(Quaternion::LookRotation({1, 0, 0}), Quaternion::Euler(0, 90, 0)), 0.1f);
    // A zero vector has no direction to look along and gives the identity.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
}

TEST(QuaternionHelpersTest, SlerpFollowsTheShorterArcAtAnEvenPace) {
    const Quaternion from = Quaternion::identity();
    const Quaternion to = Quaternion::Euler(0, 90, 0);
    // Values of t outside 0 to 1 are clamped: -1 stays at yaw 0 and 2 stops at 90.
    const struct {
        float t;
        float yaw;
    } cases[] = {{0, 0}, {0.25f, 22.5f}, {0.5f, 45}, {1, 90}, {-1, 0}, {2, 90}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_LT(Quaternion::Angle(Quaternion::Slerp(from, to, c.t), Quaternion::Euler(0, c.yaw, 0)), 0.1f);
    }
    // The same rotation written negated still takes the short way.
    const Quaternion negated(-to.x, -to.y, -to.z, -to.w);
    EXPECT_LT(Quaternion::Angle(Quaternion::Slerp(from, negated, 0.5f), Quaternion::Euler(0, 45, 0)), 0.1f);
}

}  // namespace
