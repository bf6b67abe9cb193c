/*
 * Tests a single track's progress and the punch curve on their own, by feeding nanosecond steps
 * straight to advance(), without an engine. advance() returns true on the step that completes the
 * duration, and value() gives the eased value for the time added up so far.
 */
#include "engine/tween/TweenTrack.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

// Rounded up from a sixtieth of a second, so whole frame counts reach their duration: 21 frames
// give 350,000,007 ns for 0.35 s.
constexpr int64_t kFrameNs = 16'666'667; // one headless frame

TEST(TweenTrack, EndsOnTheFrameItsDurationRuns) {
    struct Case { double seconds; int frames; };
    const Case cases[] = {{1.0, 60}, {0.25, 15}, {10.0, 600}, {0.35, 21}, {5.0, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        TweenTrack track(3.0f, -7.0f, c.seconds, Ease::Linear);
        for (int i = 1; i < c.frames; ++i) {
            ASSERT_FALSE(track.advance(kFrameNs)) << "ended early on frame " << i;
        }
        EXPECT_TRUE(track.advance(kFrameNs));
        EXPECT_EQ(track.value(), -7.0f);
    }
}

TEST(TweenTrack, ValuesFollowTheEaseBetweenTheEnds) {
    TweenTrack track(10.0f, 20.0f, 1.0, Ease::InOutCubic);
    EXPECT_EQ(track.value(), 10.0f);
    track.advance(250'000'000);
    // A quarter of the way InOutCubic gives 4 * 0.25^3 = 0.0625, so the value is 10 + 10 * 0.0625.
    EXPECT_NEAR(track.value(), 10.625f, 1e-4f);
    track.advance(250'000'000);
    EXPECT_NEAR(track.value(), 15.0f, 1e-4f);
    // A step far beyond the end is clamped, so the value stops at 20 and progress at 1.
    track.advance(5'000'000'000);
    EXPECT_EQ(track.value(), 20.0f);
    EXPECT_EQ(track.progress(), 1.0f);
}

TEST(TweenTrack, DefaultEaseReachesTheExactTarget) {
    TweenTrack track(1.0f, 0.0f, 5.0);
    EXPECT_EQ(track.ease(), kDefaultEase);
    for (int i = 0; i < 299; ++i) track.advance(kFrameNs);
    EXPECT_GT(track.value(), 0.0f);
    EXPECT_TRUE(track.advance(kFrameNs));
    EXPECT_EQ(track.value(), 0.0f);
}

TEST(TweenTrack, ZeroTimeAndFrozenClock) {
    TweenTrack instant(0.0f, 1.0f, 0.0);
    // With no duration to wait for, even a step of zero completes the track.
    EXPECT_TRUE(instant.advance(0));
    EXPECT_EQ(instant.value(), 1.0f);

    TweenTrack frozen(0.0f, 1.0f, 1.0, Ease::Linear);
    for (int i = 0; i < 1000; ++i) EXPECT_FALSE(frozen.advance(0));
    // A negative step neither completes the track nor moves it back.
    EXPECT_FALSE(frozen.advance(-kFrameNs));
    EXPECT_EQ(frozen.value(), 0.0f);
}

TEST(PunchCurve, StartsAndEndsAtRestAndSwingsBothWays) {
    EXPECT_EQ(punchCurve(0.0f), 0.0f);
    EXPECT_EQ(punchCurve(1.0f), 0.0f);
    float highest = 0.0f;
    float lowest = 0.0f;
    for (int i = 0; i <= 1000; ++i) {
        const float v = punchCurve(static_cast<float>(i) / 1000.0f);
        highest = std::max(highest, v);
        lowest = std::min(lowest, v);
        // The curve stays within -1 and 1, so a punch does not swing further than the angle it is
        // given.
        EXPECT_LE(std::abs(v), 1.0f);
    }
    EXPECT_GT(highest, 0.7f);
    EXPECT_LT(lowest, -0.3f);
    EXPECT_NEAR(punchCurve(0.999f), 0.0f, 1e-3f);
}

} // namespace
} // namespace gw
