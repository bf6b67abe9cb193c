/*
 * Steps a Clock by hand, one headless frame of 16,666,667 ns at a time, and checks which frame a
 * wait ends on, how the time scale acts and how many fixed steps come out. Each test makes its own
 * Clock, so no state passes between them.
 */
#include "engine/time/Clock.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

TEST(ClockTest, TwoSecondsAtSixtyHertzEndOnFrame120) {
    Clock c;
    const int64_t start = c.scaledNs();
    const int64_t due = start + secondsToNs(2.0);
    int frame = 0;
    while (c.scaledNs() < due) {
        c.advance(kHeadlessFrameNs);
        ++frame;
    }
    // 119 frames reach 1,983,333,373 ns, still short of 2 s; the 120th reaches 2,000,000,040.
    EXPECT_EQ(frame, 120);
}

TEST(ClockTest, FloatSummingWouldMissTheFrame) {
    // Why the clocks are integers: three 1.5 s waits summed in float overrun.
    float t = 0.f;
    int frames = 0;
    for (int wait = 0; wait < 3; ++wait) {
        float due = t + 1.5f;
        while (t < due) {
            t += 1.f / 60.f;
            ++frames;
        }
    }
    Clock c;
    int intFrames = 0;
    for (int wait = 0; wait < 3; ++wait) {
        int64_t due = c.scaledNs() + secondsToNs(1.5);
        while (c.scaledNs() < due) {
            c.advance(kHeadlessFrameNs);
            ++intFrames;
        }
    }
    // Each wait takes 90 frames, or 1,500,000,030 ns. The next due time is taken from the clock
    // itself, so the 30 ns overrun does not cost a frame.
    EXPECT_EQ(intFrames, 270);
    EXPECT_NE(frames, 270);
}

TEST(ClockTest, TimeScaleZeroFreezesScaledTimeOnly) {
    Clock c;
    c.setTimeScale(0.f);
    c.advance(kHeadlessFrameNs);
    EXPECT_EQ(c.scaledNs(), 0);
    EXPECT_EQ(c.deltaNs(), 0);
    EXPECT_EQ(c.unscaledNs(), kHeadlessFrameNs);
    EXPECT_EQ(c.takeFixedSteps(), 0);
}

TEST(ClockTest, RefusesNegativeAndNonFiniteScales) {
    Clock c;
    EXPECT_FALSE(c.setTimeScale(-1.f));
    EXPECT_FALSE(c.setTimeScale(std::numeric_limits<float>::quiet_NaN()));
    EXPECT_FLOAT_EQ(c.timeScale(), 1.f);
    EXPECT_TRUE(c.setTimeScale(0.5f));
    c.advance(kHeadlessFrameNs);
    // Half of 16,666,667 is 8,333,333.5, so the scaled step is rounded up to a whole nanosecond.
    EXPECT_EQ(c.deltaNs(), 8'333'334);
}

TEST(ClockTest, FixedStepsFollowScaledTime) {
    Clock c;
    int steps = 0;
    for (int i = 0; i < 60; ++i) {
        c.advance(kHeadlessFrameNs);
        steps += c.takeFixedSteps();
    }
    EXPECT_EQ(steps, 50);  // 1 s at 50 Hz
}

}  // namespace
}  // namespace gw
