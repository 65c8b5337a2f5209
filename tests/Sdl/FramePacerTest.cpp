#include "Engine/Sdl/FramePacer.h"

#include <gtest/gtest.h>

#include <vector>

#include "SteppedTimer.h"

namespace {

using Engine::Sdl::FramePacer;

using Testing::SteppedTimer;

TEST(FramePacerTest, SleepsOutTheRestOfEachSixtiethOfASecond) {
    SteppedTimer timer;
    timer.now = 100;
    FramePacer pacer(timer, 60, 0.1);
    EXPECT_DOUBLE_EQ(pacer.BeginFrame(), 1.0 / 60);
    timer.now += 0.004;  // the frame's own work
    pacer.EndFrame();
    ASSERT_EQ(timer.sleeps.size(), 1u);
    EXPECT_NEAR(timer.sleeps[0], 1.0 / 60 - 0.004, 1e-9);
    EXPECT_NEAR(pacer.BeginFrame(), 1.0 / 60, 1e-9);
}

TEST(FramePacerTest, ShortSleepsDoNotSlowTheBeat) {
    // A sleep that wakes early (SDL_Delay counts whole milliseconds) is made
    // up by the next frame, so sixty frames still take one second.
    class EarlyTimer final : public Engine::Sdl::FrameTimer {
    public:
        double NowSeconds() override { return now; }
        void SleepSeconds(double seconds) override { now += static_cast<int>(seconds * 1000) / 1000.0; }
        double now = 0;
    } timer;
    FramePacer pacer(timer, 60, 0.1);
    for (int frame = 0; frame < 60; ++frame) {
        pacer.BeginFrame();
        pacer.EndFrame();
    }
    EXPECT_NEAR(timer.now, 1.0, 0.002);
}

TEST(FramePacerTest, ALongFrameIsClampedAndRestartsTheBeat) {
    SteppedTimer timer;
    FramePacer pacer(timer, 60, 0.1);
    pacer.BeginFrame();
    timer.now += 0.5;
    pacer.EndFrame();
    EXPECT_TRUE(timer.sleeps.empty());
    EXPECT_DOUBLE_EQ(pacer.BeginFrame(), 0.1);
    pacer.EndFrame();
    ASSERT_EQ(timer.sleeps.size(), 1u);
    EXPECT_NEAR(timer.sleeps[0], 1.0 / 60, 1e-9);  // no rush to catch up
}

}  // namespace
