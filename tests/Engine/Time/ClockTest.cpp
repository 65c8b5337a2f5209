/*
 * Checks that the static Clock reads whichever source is installed and falls back to the system
 * clock when there is none. A manual source fixes UTC time and local offset, so every expected
 * value is exact. Installing a source needs a live runtime; reading does not.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Engine/Core/Runtime.h"
#include "Engine/Time/Clock.h"

namespace {

using Engine::Clock;
using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::ManualClockSource;
using Engine::TimeSpan;

class ClockTest : public ::testing::Test {
protected:
    void SetUp() override { Clock::SetSource(&clock); }

    // Declared before the runtime so that it is destroyed after it. At five hours behind UTC,
    // 23:00 reads as 18:00 local.
    ManualClockSource clock{DateTime(2026, 12, 31, 23, 0, 0, DateTimeKind::UTC), TimeSpan(-5, 0, 0)};
    Engine::Runtime runtime;
};

TEST_F(ClockTest, ReadsTheInstalledSource) {
    EXPECT_EQ(Clock::UtcNow(), DateTime(2026, 12, 31, 23, 0, 0));
    EXPECT_EQ(Clock::UtcNow().Kind(), DateTimeKind::UTC);
    EXPECT_EQ(Clock::LocalNow(), DateTime(2026, 12, 31, 18, 0, 0));
    EXPECT_EQ(Clock::LocalNow().Kind(), DateTimeKind::LOCAL);
    EXPECT_EQ(Clock::LocalOffset(), TimeSpan(-5, 0, 0));

    clock.SetLocalOffset(TimeSpan(1, 0, 0));
    EXPECT_EQ(Clock::LocalNow(), DateTime(2027, 1, 1, 0, 0, 0));
}

TEST_F(ClockTest, DeviceClockMovesBothWaysWhileTheMonotonicClockOnlyAdvances) {
    const double start = Clock::MonotonicSeconds();
    clock.Advance(TimeSpan::FromSeconds(90));
    EXPECT_EQ(Clock::UtcNow(), DateTime(2026, 12, 31, 23, 1, 30));
    EXPECT_DOUBLE_EQ(Clock::MonotonicSeconds() - start, 90);

    // The date passed in has no kind, yet the clock still reports UTC.
    clock.SetUtcNow(DateTime(2026, 12, 30, 0, 0, 0));
    EXPECT_EQ(Clock::UtcNow(), DateTime(2026, 12, 30, 0, 0, 0));
    EXPECT_EQ(Clock::UtcNow().Kind(), DateTimeKind::UTC);
    // A negative advance moves the device time back, but the monotonic reading stays at 90
    // seconds.
    clock.Advance(TimeSpan::FromHours(-2));
    EXPECT_EQ(Clock::UtcNow(), DateTime(2026, 12, 29, 22, 0, 0));
    EXPECT_DOUBLE_EQ(Clock::MonotonicSeconds() - start, 90);
}

TEST_F(ClockTest, WithoutASourceTheSystemClockServes) {
    // SetSource hands back the source it replaces, and null removes the current one.
    EXPECT_EQ(Clock::SetSource(nullptr), &clock);
    EXPECT_NE(dynamic_cast<Engine::SystemClockSource*>(&Clock::Source()), nullptr);
}

// Uses no fixture, because the fixture would create the runtime whose absence is being tested.
TEST(ClockWithoutRuntimeTest, ReadsTheSystemClockAndRefusesASource) {
    ASSERT_EQ(Engine::Runtime::Current(), nullptr);
    EXPECT_NE(dynamic_cast<Engine::SystemClockSource*>(&Clock::Source()), nullptr);
    ManualClockSource manual;
    EXPECT_THROW(Clock::SetSource(&manual), std::logic_error);
}

}  // namespace
