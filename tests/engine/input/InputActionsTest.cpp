/*
 * Checks how InputActions merges several input sources into one state per action. Sources write
 * buttons, move levels and look deltas; the game reads held, the pressed and released edges, and
 * the sums. endFrame closes a frame: it clears edges and look but keeps held buttons and move
 * levels.
 */
#include "engine/input/InputActions.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

TEST(InputActionsTest, ButtonIsHeldWhileAnySourceHoldsIt) {
    InputActions in;
    in.setButton(InputAction::Fire, InputSource::Keyboard, true);
    EXPECT_TRUE(in.held("fire"));
    EXPECT_TRUE(in.pressed("fire"));
    in.endFrame();
    EXPECT_TRUE(in.held("fire"));
    EXPECT_FALSE(in.pressed("fire"));

    in.setButton(InputAction::Fire, InputSource::Touch, true);
    // Edges belong to the merged state, not to a source: a second source joining in is no new
    // press, and only the last one letting go is a release.
    EXPECT_FALSE(in.pressed("fire")) << "already held by the keyboard";
    in.setButton(InputAction::Fire, InputSource::Keyboard, false);
    EXPECT_TRUE(in.held("fire")) << "the finger still holds it";
    EXPECT_FALSE(in.released("fire"));
    in.setButton(InputAction::Fire, InputSource::Touch, false);
    EXPECT_FALSE(in.held("fire"));
    EXPECT_TRUE(in.released("fire"));
    in.endFrame();
    EXPECT_FALSE(in.released("fire"));
}

TEST(InputActionsTest, TapWithinOneFrameShowsBothEdges) {
    InputActions in;
    in.setButton(InputAction::Jump, InputSource::Touch, true);
    in.setButton(InputAction::Jump, InputSource::Touch, false);
    // Held is already false again here, so a reader that polled held alone would miss the tap.
    EXPECT_TRUE(in.pressed("jump"));
    EXPECT_TRUE(in.released("jump"));
    EXPECT_FALSE(in.held("jump"));
    EXPECT_FALSE(in.held("crouch"));
    EXPECT_FALSE(in.pressed("crouch"));
}

TEST(InputActionsTest, MoveSumsSourcesAndLookClearsEachFrame) {
    InputActions in;
    in.setMove(InputSource::Keyboard, {0.0f, 1.0f});
    in.setMove(InputSource::Touch, {0.5f, 0.5f});
    // The sum is (0.5, 1.5), and y is limited to 1.
    EXPECT_EQ(in.move(), glm::vec2(0.5f, 1.0f));
    in.setMove(InputSource::Touch, {3.0f, 0.0f});
    // The new touch value replaces the old one instead of adding to it: (0, 1) + (3, 0) = (3, 1),
    // with x limited to 1.
    EXPECT_EQ(in.move(), glm::vec2(1.0f, 1.0f));

    in.addLook(InputSource::Touch, {4.0f, -2.0f});
    in.addLook(InputSource::Keyboard, {1.0f, 0.0f});
    // Look adds up within the frame and has no limit: 4 + 1 = 5.
    EXPECT_EQ(in.look(), glm::vec2(5.0f, -2.0f));
    in.endFrame();
    EXPECT_EQ(in.look(), glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(in.move(), glm::vec2(1.0f, 1.0f)) << "stick levels stay until changed";
}

TEST(InputActionsTest, ReleaseAllDropsOneSource) {
    InputActions in;
    in.setMove(InputSource::Touch, {1.0f, 0.0f});
    in.setButton(InputAction::Aim, InputSource::Touch, true);
    in.setButton(InputAction::Fire, InputSource::Touch, true);
    in.setButton(InputAction::Fire, InputSource::Keyboard, true);
    // Clears the press edges first, so what is read below comes from the release alone.
    in.endFrame();
    in.releaseAll(InputSource::Touch);
    EXPECT_EQ(in.move(), glm::vec2(0.0f, 0.0f));
    EXPECT_FALSE(in.held("aim"));
    EXPECT_TRUE(in.released("aim"));
    EXPECT_TRUE(in.held("fire"));
    // The keyboard still holds fire, so dropping the touch source makes no release edge.
    EXPECT_FALSE(in.released("fire"));
}

} // namespace
} // namespace gw
