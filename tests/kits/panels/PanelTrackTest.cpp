/*
 * Drives a PanelTrack by hand with steps of 1/60 s and checks its phase, its progress and the
 * report of an arrival. Each case sets the durations, calls snapOut for a known starting place,
 * requests a move and then steps the track, since time passes for it only through step.
 */
#include "kits/panels/PanelTrack.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Steps until neither moving phase is left and returns the number of steps taken. The results of
// step are gathered with or, so a single true among many steps is kept. The cap of 10000 turns a
// track that never settles into a wrong count instead of an endless loop.
int framesUntilSettled(PanelTrack& t, bool& arrivedOut) {
    arrivedOut = false;
    int frames = 0;
    while ((t.phase() == PanelPhase::MovingIn || t.phase() == PanelPhase::MovingOut) && frames < 10000) {
        arrivedOut |= t.step(kFrame);
        ++frames;
    }
    return frames;
}

TEST(PanelTrackTest, MovesInAndOutOverItsDurations) {
    PanelTrack t;
    t.inSeconds = 0.5f;
    t.outSeconds = 0.25f;
    t.snapOut();
    t.moveIn();
    bool out = false;
    EXPECT_EQ(framesUntilSettled(t, out), 30);
    EXPECT_FALSE(out);
    EXPECT_EQ(t.phase(), PanelPhase::In);
    EXPECT_FLOAT_EQ(t.eased(), 1.0f);

    t.moveOut();
    EXPECT_EQ(framesUntilSettled(t, out), 15);
    EXPECT_TRUE(out) << "the step that arrives out reports it, so the owner hides the panel";
    EXPECT_EQ(t.phase(), PanelPhase::Out);
    EXPECT_FLOAT_EQ(t.eased(), 0.0f);
}

TEST(PanelTrackTest, DelayPassesBeforeTheMove) {
    PanelTrack t;
    t.inSeconds = 0.5f;
    t.inDelay = 0.5f;
    t.snapOut();
    t.moveIn();
    bool out = false;
    // 0.5 s of delay and 0.5 s of movement are 30 steps each.
    EXPECT_EQ(framesUntilSettled(t, out), 60);
}

TEST(PanelTrackTest, TurningBackMidwayStartsFromWhereItIs) {
    PanelTrack t;
    t.inSeconds = 1.0f;
    t.outSeconds = 1.0f;
    t.snapOut();
    t.moveIn();
    for (int i = 0; i < 30; ++i) t.step(kFrame);
    EXPECT_NEAR(t.progress(), 0.5f, 1e-4f);
    t.moveOut();
    bool out = false;
    // Only the half already covered is undone: 0.5 of a 1 s move takes 30 steps, not 60.
    EXPECT_EQ(framesUntilSettled(t, out), 30);
    EXPECT_TRUE(out);
}

TEST(PanelTrackTest, RepeatedRequestsDoNotRestartAMoveInProgress) {
    PanelTrack t;
    t.inSeconds = 0.5f;
    t.snapOut();
    t.moveIn();
    for (int i = 0; i < 10; ++i) {
        t.step(kFrame);
        t.moveIn();
    }
    // 10 steps of 1/60 s over 0.5 s make 0.333; if each moveIn restarted the move, progress would
    // not get past one step, 0.033.
    EXPECT_NEAR(t.progress(), 10 * kFrame / 0.5f, 1e-4f);
    // Once arrived, a new request replays it from the start.
    for (int i = 0; i < 40; ++i) t.step(kFrame);
    ASSERT_EQ(t.phase(), PanelPhase::In);
    t.moveIn();
    EXPECT_EQ(t.phase(), PanelPhase::MovingIn);
    EXPECT_FLOAT_EQ(t.progress(), 0.0f);
}

TEST(PanelTrackTest, MovingOutWhenAlreadyOutDoesNothing) {
    PanelTrack t;
    t.snapOut();
    t.moveOut();
    EXPECT_EQ(t.phase(), PanelPhase::Out);
    EXPECT_FALSE(t.step(kFrame));
}

TEST(PanelTrackTest, ZeroDurationArrivesOnTheNextStep) {
    PanelTrack t;
    t.inSeconds = 0.0f;
    t.outSeconds = 0.0f;
    t.snapOut();
    t.moveIn();
    t.step(kFrame);
    EXPECT_EQ(t.phase(), PanelPhase::In);
    t.moveOut();
    EXPECT_TRUE(t.step(kFrame));
}

} // namespace
} // namespace gw
